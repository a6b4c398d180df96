#include "ui/menu_holder_window.h"

#include <QCloseEvent>
#include <QLabel>

#include "app/event_loop.h"
#include "app/general.h"
#include "build_config.h"
#include "ui/main_menu_bar.h"

MenuHolderWindow* MenuHolderWindow::Instance() {
  static MenuHolderWindow* instance = new MenuHolderWindow();
  return instance;
}

MenuHolderWindow::MenuHolderWindow() {
  setObjectName("MenuHolderWindow");
  setWindowTitle(QStringLiteral(VORNID_APP_NAME));
  setMenuBar(MainMenuBar::Instance()->CreateMenuBar(this));
  auto* label = new QLabel(QStringLiteral("%1 %2").arg(VORNID_APP_NAME, VORNID_VERSION_TEXT), this);
  label->setAlignment(Qt::AlignCenter);
  label->setMargin(24);
  setCentralWidget(label);
  resize(360, 120);
}

void MenuHolderWindow::closeEvent(QCloseEvent* event) {
  // Closing the window that holds the menus ends the application, as Quit does.
  event->accept();
  EventLoop::Guard([] { General::AppQuit(); });
}

// The menu handlers of App that show the preferences and change-log windows.
#include "app/app.h"
#include "ui/change_log_module.h"
#include "ui/main_menu_bar.h"
#include "ui/window_prefs.h"

namespace {
void ShowInFront(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

// A window opened while a modal one is up would stand behind it, out of reach until the
// modal one is answered, and a batch that ends then takes it along.
bool WindowsMayOpen() { return !QApplication::activeModalWidget(); }
}  // namespace

void App::EnableWindowMenuItems() {
  QWidget* modal = QApplication::activeModalWidget();
  for (const char* name : {"FilePreferences", "HelpChangeLog"}) MenuBar->FindItem(name)->SetEnabled(!modal);
  // Back on when it goes: nothing else updates the menus then unless another window
  // takes the focus.
  if (modal) modal->installEventFilter(this);
}

bool App::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched->isWidgetType()) {
    watched->removeEventFilter(this);
    EnableWindowMenuItems();
  }
  return QApplication::eventFilter(watched, event);
}

// The handlers check again: a shortcut may reach them with the states not yet updated.
bool App::_HelpChangeLog_Action() {
  if (!WindowsMayOpen()) return false;
  ShowInFront(ChangeLogModule::ChangeLogWindow());
  return true;
}

bool App::_FilePreferences_Action() {
  if (!WindowsMayOpen()) return false;
  ShowInFront(WindowPrefs::Instance());
  return true;
}

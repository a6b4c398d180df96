#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

#include "build_config.h"
#include "platform/about_panel.h"

namespace Platform {

namespace {

// Title bars put the title between the window's buttons and elide what does not fit;
// the box's texts alone are narrower than "About Vorn Id" with them.
constexpr int kTitleBarButtonsWidth = 160;
constexpr int kMinimumWidth = 300;

}  // namespace

void ShowAboutPanel() {
  const QString name = QStringLiteral(VORNID_APP_NAME);
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle("About " + name);
  if (!QApplication::windowIcon().isNull()) box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
  box.setTextFormat(Qt::RichText);
  box.setText(QStringLiteral("<b>%1</b><br>Version %2 (%3)")
                  .arg(name.toHtmlEscaped(), QStringLiteral(VORNID_VERSION_TEXT))
                  .arg(VORNID_BUILD_NUMBER));
  box.setStandardButtons(QMessageBox::Ok);
  // A message box sizes itself to its texts and ignores a minimum width; a spacer
  // across its grid widens it.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const int width =
        std::max(kMinimumWidth, QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + kTitleBarButtonsWidth);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  box.exec();
}

}  // namespace Platform

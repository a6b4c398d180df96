#include <QApplication>
#include <QMessageBox>

#include "build_config.h"
#include "platform/about_panel.h"

namespace Platform {

void ShowAboutPanel() {
  const QString name = QStringLiteral(VORNID_APP_NAME);
  QMessageBox::about(QApplication::activeWindow(), "About " + name,
                     QStringLiteral("<b>%1</b><br>Version %2 (%3)")
                         .arg(name, QStringLiteral(VORNID_VERSION_TEXT))
                         .arg(VORNID_BUILD_NUMBER));
}

}  // namespace Platform

#include <QApplication>
#include <QWidget>

#include "platform/application_front.h"

namespace Platform {

// Without a system-wide application activation, raise and activate our front window.
void ActivateApplication() {
  QWidget* window = QApplication::activeModalWidget();
  if (!window) window = QApplication::activeWindow();
  if (!window) return;
  window->raise();
  window->activateWindow();
}

}  // namespace Platform

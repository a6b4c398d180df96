#include "ui/appearance.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>

namespace Appearance {

bool IsDarkMode() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
  if (scheme != Qt::ColorScheme::Unknown) return scheme == Qt::ColorScheme::Dark;
#endif
  // A window background darker than mid-grey is the dark appearance.
  return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

}  // namespace Appearance

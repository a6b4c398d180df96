#include "platform/special_folders.h"

#include <QStandardPaths>

namespace SpecialFolder {

FolderItem ApplicationData() {
  return FolderItem(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

FolderItem Applications() {
  const QString overridden = qEnvironmentVariable("VORNID_APPLICATIONS_DIR");
  return FolderItem(overridden.isEmpty() ? QStringLiteral("/Applications") : overridden);
}

}  // namespace SpecialFolder

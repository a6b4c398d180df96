#include "platform/process_list.h"

#include <QFileInfo>

#include "platform/property_list.h"

namespace ProcessList {

QString BundleIdentifierOfExecutable(const QString& executablePath) {
  const QString macOS = QFileInfo(executablePath).path();
  if (QFileInfo(macOS).fileName() != QLatin1String("MacOS")) return {};
  const QString contents = QFileInfo(macOS).path();
  if (QFileInfo(contents).fileName() != QLatin1String("Contents")) return {};
  const PropertyList::Ptr root = PropertyList::ParseFile(contents + "/Info.plist");
  return PropertyList::StringValue(root.get(), QStringLiteral("CFBundleIdentifier"));
}

}  // namespace ProcessList

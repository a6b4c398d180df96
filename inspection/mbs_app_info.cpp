#include "inspection/mbs_app_info.h"

#include <cerrno>
#include <string_view>

#include "platform/exceptions.h"
#include "platform/property_list.h"
#include "platform/raw_file.h"

namespace MBS_AppInfo {

namespace {

// Appends the text of value to text, in one pass over the tree without a copy per level.
// False once text would pass kMaxTextLength: the caller then stops.
bool AppendText(plist_t value, int depth, QString& text) {
  if (value == nullptr) return true;
  switch (plist_get_node_type(value)) {
    case PLIST_STRING: {
      const std::string_view bytes = PlistCore::Text(value);
      // UTF-8 gives at least one UTF-16 unit for every three bytes: a string that
      // cannot fit is not converted at all.
      if (static_cast<qsizetype>(bytes.size() / 3) > kMaxTextLength - text.size()) return false;
      text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
      return text.size() <= kMaxTextLength;
    }
    case PLIST_ARRAY: {
      if (depth >= PropertyList::kMaxDepth) return true;
      // An empty array converts to the empty text.
      bool first = true;
      for (plist_t item : PropertyList::Items(value)) {
        if (!first) text += QStringLiteral(", ");
        first = false;
        if (text.size() > kMaxTextLength || !AppendText(item, depth + 1, text)) return false;
      }
      return true;
    }
    default:
      return true;
  }
}

}  // namespace

QString CFObjectMBStoString(plist_t value) {
  QString text;
  return AppendText(value, 0, text) ? text : QString();
}

QString GetFromData(const QByteArray& plistBytes, const QString& key) {
  const PropertyList::Ptr root = PropertyList::Parse(plistBytes);
  if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return {};
  return CFObjectMBStoString(plist_dict_get_item(root.get(), key.toUtf8().constData()));
}

QString Get(const FolderItem& app, const QString& key) {
  if (app.IsNil()) throw NilObjectException("MBS_AppInfo.Get: no application");
  if (!app.IsReadable()) return {};
  const FolderItem file = app.Child("Contents").Child("Info.plist");
  if (file.IsNil()) return {};
  const RawFile::Contents plist =
      RawFile::ReadFile(file.NativePath(), PropertyList::kMaxFileSize, RawFile::Extent::Whole);
  switch (plist.Result) {
    case RawFile::Contents::Read:
      return GetFromData(plist.Bytes, key);
    case RawFile::Contents::CannotOpen:
      // Missing or not readable (a socket in its place cannot be opened): no value.
      // Anything else is a failed read.
      if (plist.Error == ENOENT || plist.Error == ENOTDIR || plist.Error == EACCES || plist.Error == EPERM ||
          plist.Error == ELOOP || plist.Error == ENAMETOOLONG || plist.Error == ENXIO || plist.Error == ENODEV)
        return {};
      break;
    case RawFile::Contents::NotRegularFile:
    case RawFile::Contents::TooLarge:
      // A folder, a pipe or a device of that name, or a file larger than any property
      // list a bundle carries, is no property list.
      return {};
    case RawFile::Contents::CannotRead:
      break;
  }
  throw IOException(plist.Problem(file.NativePath()), plist.Error);
}

}  // namespace MBS_AppInfo

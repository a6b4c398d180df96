#include "inspection/mbs_app_info.h"

#include <QFile>
#include <cerrno>

#include "platform/exceptions.h"
#include "platform/property_list.h"

namespace MBS_AppInfo {

namespace {

// Arrays nested deeper than any real property list are not followed further, so hostile
// input cannot exhaust the stack.
constexpr int kMaxDepth = 64;

QString ToText(plist_t value, int depth) {
  if (value == nullptr) return {};
  switch (plist_get_node_type(value)) {
    case PLIST_STRING:
      return PropertyList::Text(value);
    case PLIST_ARRAY: {
      if (depth >= kMaxDepth) return {};
      const uint32_t count = plist_array_get_size(value);
      // Item 0 of an empty array is nothing, which converts to the empty text.
      QString text = count > 0 ? ToText(plist_array_get_item(value, 0), depth + 1) : QString();
      for (uint32_t i = 1; i < count; ++i) text += ", " + ToText(plist_array_get_item(value, i), depth + 1);
      return text;
    }
    default:
      return {};
  }
}

}  // namespace

QString CFObjectMBStoString(plist_t value) { return ToText(value, 0); }

QString GetFromData(const QByteArray& plistBytes, const QString& key) {
  const PropertyList::Ptr root = PropertyList::Parse(plistBytes);
  if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return {};
  return CFObjectMBStoString(plist_dict_get_item(root.get(), key.toUtf8().constData()));
}

QString Get(const FolderItem& app, const QString& key) {
  if (app.IsNil()) throw NilObjectException("MBS_AppInfo.Get: no application");
  if (!app.IsReadable()) return {};
  const FolderItem file = app.Child("Contents").Child("Info.plist");
  // A folder of that name is no property list.
  if (file.IsNil() || !file.Exists() || !file.IsReadable() || file.IsFolder()) return {};
  QFile stream(file.NativePath());
  if (!stream.open(QIODevice::ReadOnly))
    throw IOException("Cannot open " + file.NativePath() + ": " + stream.errorString(), errno);
  // A property list larger than this is none a bundle carries; it is not read whole.
  if (stream.size() > PropertyList::kMaxFileSize) return {};
  const QByteArray bytes = stream.readAll();
  return GetFromData(bytes, key);
}

}  // namespace MBS_AppInfo

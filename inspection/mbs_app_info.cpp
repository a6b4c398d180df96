#include "inspection/mbs_app_info.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/exceptions.h"
#include "platform/property_list.h"
#include "platform/raw_file.h"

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
  if (file.IsNil()) return {};
  // Every document of a batch reads the versions of the installed bundles anew, so this
  // is the hot path: one open and one fstat answer what separate exists, readable and
  // folder checks would ask with a path lookup each.
  const RawFile::Closer stream(RawFile::OpenForReading(file.NativePath()));
  if (stream.fd < 0) {
    const int error = errno;
    // Missing or not readable: no value. Anything else is a failed read.
    if (error == ENOENT || error == ENOTDIR || error == EACCES || error == EPERM || error == ELOOP ||
        error == ENAMETOOLONG)
      return {};
    throw IOException("Cannot open " + file.NativePath() + ": " + QString::fromLocal8Bit(std::strerror(error)), error);
  }
  struct stat info {};
  // A folder of that name is no property list; one larger than this is none a bundle
  // carries and is not read whole.
  if (::fstat(stream.fd, &info) != 0 || S_ISDIR(info.st_mode) || info.st_size > PropertyList::kMaxFileSize)
    return {};
  // One byte more than fstat gave, so that the read ends at the end of the file.
  const QByteArray bytes = RawFile::ReadUpTo(stream.fd, info.st_size + 1, file.NativePath());
  return GetFromData(bytes, key);
}

}  // namespace MBS_AppInfo

#include "platform/property_list.h"

#include <QFile>
#include <cstdlib>

namespace PropertyList {

Ptr Parse(const QByteArray& bytes) {
  if (bytes.isEmpty() || bytes.size() > kMaxFileSize) return nullptr;
  const auto length = static_cast<uint32_t>(bytes.size());
  plist_t root = nullptr;
  // plist_from_memory changed its signature in libplist 2.3; these two did not.
  if (plist_is_binary(bytes.constData(), length))
    plist_from_bin(bytes.constData(), length, &root);
  else
    plist_from_xml(bytes.constData(), length, &root);
  return Ptr(root);
}

QString StringValue(plist_t dict, const QString& key) {
  if (dict == nullptr || plist_get_node_type(dict) != PLIST_DICT) return {};
  plist_t value = plist_dict_get_item(dict, key.toUtf8().constData());
  if (value == nullptr || plist_get_node_type(value) != PLIST_STRING) return {};
  char* text = nullptr;
  plist_get_string_val(value, &text);
  const QString result = QString::fromUtf8(text);
  std::free(text);
  return result;
}

Ptr ParseFile(const QString& path) {
  QFile file(path);
  if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly)) return nullptr;
  return Parse(file.read(kMaxFileSize + 1));
}

}  // namespace PropertyList

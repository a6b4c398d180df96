#include "platform/plist_core/plist_core.h"

#include <cstdlib>

#include "platform/plist_core/bounded_file.h"

namespace PlistCore {

Ptr Parse(std::string_view bytes) {
  if (!IsWithinBounds(bytes)) return nullptr;
  const auto length = static_cast<uint32_t>(bytes.size());
  plist_t root = nullptr;
  // plist_from_memory changed its signature in libplist 2.3; these two did not.
  if (plist_is_binary(bytes.data(), length))
    plist_from_bin(bytes.data(), length, &root);
  else
    plist_from_xml(bytes.data(), length, &root);
  return Ptr(root);
}

Ptr ParseFile(const char* path) {
  const BoundedFile::Contents file = BoundedFile::ReadFile(path, kMaxFileSize, BoundedFile::Extent::Whole);
  return file.Ok() ? Parse(file.Bytes) : nullptr;
}

std::string_view Text(plist_t node) {
  if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) return {};
  // Not plist_get_string_val: it asserts (aborts the process) on a string with a NUL.
  uint64_t length = 0;
  const char* text = plist_get_string_ptr(node, &length);
  if (text == nullptr || length > static_cast<uint64_t>(kMaxFileSize)) return {};
  return {text, static_cast<size_t>(length)};
}

std::string_view StringValue(plist_t dict, const char* key) {
  if (dict == nullptr || plist_get_node_type(dict) != PLIST_DICT) return {};
  return Text(plist_dict_get_item(dict, key));
}

std::vector<plist_t> Items(plist_t array) {
  std::vector<plist_t> items;
  if (array == nullptr || plist_get_node_type(array) != PLIST_ARRAY) return items;
  items.reserve(plist_array_get_size(array));
  plist_array_iter iterator = nullptr;
  plist_array_new_iter(array, &iterator);
  if (iterator == nullptr) return items;
  for (plist_t item = nullptr;;) {
    plist_array_next_item(array, iterator, &item);
    if (item == nullptr) break;
    items.push_back(item);
  }
  // Allocated with malloc by every libplist release.
  std::free(iterator);
  return items;
}

}  // namespace PlistCore

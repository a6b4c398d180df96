// Any bytes as a property list: the bounds check decides in one pass, and whatever it
// lets through libplist parses into trees no deeper and no larger than the bounds say,
// shared references and all (plist_free_check.cpp measures each). Anything else aborts.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "platform/property_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const bool within = PropertyList::IsWithinBounds(bytes);
  const PropertyList::Ptr root = PropertyList::Parse(bytes);
  if (!within && root) std::abort();
  return 0;
}

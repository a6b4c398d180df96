// Any bytes as an XML property list, the markup where the check and libplist's own
// scanner could read a list differently: whatever the check accepts, every tree libplist
// builds from it, kept or dropped on an error, stays within the bounds
// (plist_free_check.cpp measures each). Built with a depth bound of 4, so that a list
// nested past it is short enough for mutations to build. Seeded with plain lists and with
// markup that once read differently; plist_xml.dict holds the tokens that matter.
#include <QByteArray>
#include <cstdint>

#include "platform/property_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Binary lists are fuzz_plist_bounds's.
  if (bytes.startsWith("bplist00")) return 0;
  (void)PropertyList::Parse(bytes);
  return 0;
}

// Any bytes as a document header, under each extension: a version of 0 to 255 per part
// or [0, 0], never a crash or a hang.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "inspection/header_version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  for (const char* ext : {"indd", "indt", "indb", "indl", "INDD", "pdf"}) {
    const std::vector<int64_t> v = InDesign::VerFromHeader(bytes, QString::fromLatin1(ext));
    if (v.size() != 2 || v[0] < 0 || v[0] > 255 || v[1] < 0 || v[1] > 255) std::abort();
  }
  return 0;
}

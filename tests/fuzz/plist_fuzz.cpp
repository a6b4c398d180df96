// Any bytes as an Info.plist: a text or the empty text, never a crash or a hang. The
// first byte picks the key so that values of every kind are reached.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "inspection/mbs_app_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kKeys[] = {"CFBundleShortVersionString", "Adobe Product Build", "A", ""};
  const QString key = QString::fromLatin1(kKeys[data[0] % 4]);
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  (void)MBS_AppInfo::GetFromData(bytes, key);
  return 0;
}

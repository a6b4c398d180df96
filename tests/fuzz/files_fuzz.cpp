// Any bytes as a file that others control, read through the real files: the first byte
// picks the settings file (the store loads it or finds it unreadable), an installed
// InDesign's Info.plist (its version, as discovery, the sort and a document's record use
// it) or the Info.plist of a running program's bundle (its identifier). Never a crash, a
// hang or a read beyond the bounds.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "app/prefs_class.h"
#include "inspection/indesign.h"
#include "platform/process_list.h"
#include "tests/fixtures/header_builder.h"

namespace {

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir home;
  // An ordinary InDesign beside the one whose Info.plist is the input, and a document of
  // a version neither has, whose record tries both.
  static const QString installed = home.path() + "/Applications/Adobe InDesign 2026/Adobe InDesign 2026.app";
  static FolderItem document;
  static const bool once = [] {
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("VORNID_APPLICATIONS_DIR", (home.path() + "/Applications").toLocal8Bit());
    const QString ordinary = home.path() + "/Applications/Adobe InDesign 2024/Adobe InDesign 2024.app/Contents";
    if (!QDir().mkpath(ordinary) || !QDir().mkpath(installed + "/Contents")) return false;
    Write(ordinary + "/Info.plist",
          "<plist version=\"1.0\"><dict><key>CFBundleShortVersionString</key><string>19.0</string></dict></plist>");
    document = HeaderBuilder::WriteDocument(
        home.path(), "a.indd",
        HeaderBuilder::Header(HeaderBuilder::Kind::Document, HeaderBuilder::Order::Little, 22, 0));
    return QDir().mkpath(home.path() + "/A.app/Contents/MacOS") && QDir().mkpath(home.path() + "/Vorn Id");
  }();
  if (size == 0 || !once) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const QString bundle = home.path() + "/A.app";
  switch (data[0] % 3) {
    case 0: {
      Write(home.path() + "/Vorn Id/Vorn Id.pref", bytes);
      Preferences::PrefsClass store("Vorn Id");
      if (store.Load()) {
        try {
          for (const char* key : {"AllowOpenHigherVersion", "NonReleaseVersion", "IconVersion"})
            if (store.Has(key).toBool()) (void)store.Get(key);
        } catch (const JSONException&) {
          // JSON that is no object holds no members: the caller's error to handle.
        }
      }
      break;
    }
    case 1:
      Write(installed + "/Contents/Info.plist", bytes);
      InDesign::GetInstalledApps();
      (void)InDesign::MakeNewFileClass(document);
      break;
    default:
      Write(bundle + "/Contents/Info.plist", bytes);
      (void)ProcessList::BundleIdentifierOfExecutable(bundle + "/Contents/MacOS/A");
      break;
  }
  return 0;
}

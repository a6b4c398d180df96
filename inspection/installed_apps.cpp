// The installed InDesign bundles and the running ones.
#include "inspection/indesign.h"
#include "inspection/mbs_app_info.h"
#include "inspection/string_ex.h"
#include "platform/exceptions.h"
#include "platform/process_list.h"
#include "platform/special_folders.h"

namespace InDesign {

QList<FolderItem> InstalledApps;
QList<FolderItem> InstalledAppsIncludeBeta;
QStringList BootingAppNames;

namespace {
const QString kNamePrefix = QStringLiteral("Adobe InDesign ");
const QString kBundleIdentifier = QStringLiteral("com.adobe.InDesign");
}  // namespace

QString AppVersion(const FolderItem& app) {
  if (app.IsNil()) throw NilObjectException("InDesign.AppVersion: no application");
  QString text = MBS_AppInfo::Get(app, "CFBundleShortVersionString");
  if (text.isEmpty()) text = MBS_AppInfo::Get(app, "Adobe Product Build");
  return text.trimmed();
}

void GetInstalledApps() {
  InstalledApps.clear();
  InstalledAppsIncludeBeta.clear();
  // Children() does not follow symbolic links, and IsFolder() is false for a link: a
  // link to an InDesign folder or bundle is not searched.
  for (const FolderItem& d : SpecialFolder::Applications().Children()) {
    if (!d.IsFolder() || !StringEx::BeginsWith(d.Name(), kNamePrefix)) continue;
    for (const FolderItem& a : d.Children()) {
      if (!a.IsFolder() || !StringEx::BeginsWith(a.Name(), kNamePrefix) || !StringEx::EndsWith(a.Name(), ".app"))
        continue;
      if (AppVersion(a).isEmpty()) continue;
      InstalledAppsIncludeBeta.append(a);
      if (!StringEx::IsInStr(a.Name(), "Beta") && !StringEx::IsInStr(a.Name(), "Prerelease")) InstalledApps.append(a);
    }
  }
  SortAppsByVer(InstalledAppsIncludeBeta);
  SortAppsByVer(InstalledApps);
}

void GetBootingAppNames() {
  BootingAppNames.clear();
  for (const ProcessList::Process& p : ProcessList::Running()) {
    if (!StringEx::Equals(p.BundleID, kBundleIdentifier)) continue;
    // executable -> MacOS -> Contents -> the bundle
    BootingAppNames.append(FolderItem(p.Path).Parent().Parent().Parent().Name());
  }
}

bool IsBootedDiffApp(const FolderItem& app) {
  if (app.IsNil()) throw NilObjectException("InDesign.IsBootedDiffApp: no application");
  GetBootingAppNames();
  if (BootingAppNames.isEmpty()) return false;
  return StringEx::IndexOf(BootingAppNames, app.Name()) < 0;
}

}  // namespace InDesign

// Placeholders until the inspection subsystem is built.
#include "inspection/indesign.h"

namespace InDesign {

QList<FolderItem> InstalledApps;
QList<FolderItem> InstalledAppsIncludeBeta;
QStringList BootingAppNames;

QString AppVersion(const FolderItem&) { return {}; }
void GetInstalledApps() {}
void GetBootingAppNames() { BootingAppNames.clear(); }
bool IsBootedDiffApp(const FolderItem&) { return false; }
QString GetAppName(const QString& ver) { return ver; }
FileClassArray& SortFilesByVer(FileClassArray& files) { return files; }
void SortAppsByVer(QList<FolderItem>&) {}

FileClassRef MakeNewFileClass(const FolderItem& f) {
  if (f.IsNil() || !f.Exists()) return nullptr;
  const QString ext = f.Name().section('.', -1);
  static const QStringList accepted{"indd", "indb", "indl", "indt"};
  if (!f.Name().contains('.') || !accepted.contains(ext, Qt::CaseInsensitive)) return nullptr;
  auto record = std::make_shared<FileClass>();
  record->File = f;
  record->FileExt = ext;
  record->Vers = {0, 0};
  record->Ver = "0";
  record->WillUseVer = record->Ver;
  record->WillOpen = true;
  return record;
}

std::vector<int64_t> GetVerHexToDec(const FolderItem&, const QString&) { return {0, 0}; }

}  // namespace InDesign

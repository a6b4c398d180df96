#pragma once
// The InDesign applications: installed and running ones, their versions and names,
// the document records, opening documents with one, and the icon import.
// Defined in installed_apps, version_names, header_version, document_record, open_with and icon_import.cpp.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "inspection/file_class.h"
#include "platform/folder_item.h"

namespace InDesign {

// Installed release InDesigns (no Beta or Prerelease), ascending by version.
extern QList<FolderItem> InstalledApps;
// All installed InDesigns with a version, Beta and Prerelease included, ascending.
extern QList<FolderItem> InstalledAppsIncludeBeta;
// Bundle names (".app" included) of the running InDesigns, one per process.
extern QStringList BootingAppNames;

// The version text of a bundle: CFBundleShortVersionString, else "Adobe Product
// Build", trimmed; empty when it has none. Throws NilObjectException for nil.
QString AppVersion(const FolderItem& app);
void GetInstalledApps();
void GetBootingAppNames();
bool IsBootedDiffApp(const FolderItem& app);

QString GetAppName(const QString& ver);
FileClassArray& SortFilesByVer(FileClassArray& files);
void SortAppsByVer(QList<FolderItem>& apps);

// The record of a document, or null when it is not an InDesign document or missing.
// Throws IOException when the document cannot be read.
FileClassRef MakeNewFileClass(const FolderItem& f);
std::vector<int64_t> GetVerHexToDec(const FolderItem& f, const QString& ext);

// Runs "open -a APP DOCS && open APP"; does nothing for a missing app or no docs.
void OpenWith(const FolderItem& app, const QString& docs);

// InDesign's document icons that the import copies into the own bundle's Resources, in
// the order every step treats them: document, book, library, template.
const QStringList& IconFileNames();
void GetIconFile();
void ShowAlertWillIconCopy();

}  // namespace InDesign

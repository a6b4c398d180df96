#include <QDir>
#include <QFile>

#include "app/app.h"
#include "app/general.h"
#include "app/localized.h"
#include "app/message_dialog.h"
#include "app/preferences.h"
#include "inspection/indesign.h"

namespace InDesign {

namespace {

// Removes a file, a link or an empty folder; anything else stays, and the copy onto it
// then fails.
void DeleteItem(const FolderItem& item) {
  if (item.IsFolder())
    QDir().rmdir(item.NativePath());
  else
    QFile::remove(item.NativePath());
}

}  // namespace

const QStringList& IconFileNames() {
  static const QStringList names{"ID_Document_Icon.icns", "ID_Book_Icon.icns", "ID_Library_CC_Icon.icns",
                                 "ID_Stationary_Icon.icns"};
  return names;
}

void GetIconFile() {
  if (InstalledApps.isEmpty()) return;
  const FolderItem newest = InstalledApps.last();
  if (newest.IsNil()) return;

  QList<FolderItem> sources;
  for (const QString& name : IconFileNames()) {
    const FolderItem source = newest.Child("Contents").Child("Resources").Child(name);
    // Only a regular file of an icon's size, or a link to one, is an icon: a pipe would
    // hang the copy, a device or a huge file would fill our bundle.
    if (source.IsNil() || !General::IsCopyableFile(source)) return;
    sources.append(source);
  }

  ShowAlertWillIconCopy();

  const FolderItem resources = App::instance()->ResourcesFolder();
  QList<FolderItem> destinations;
  for (const QString& name : IconFileNames()) destinations.append(resources.Child(name));
  // Exists here counts a dangling link too: every link goes, and is never written through.
  for (const FolderItem& destination : destinations)
    if (destination.Exists()) DeleteItem(destination);

  bool copied = true;
  for (int i = 0; i < IconFileNames().size(); ++i)
    copied = General::CopyFileOrFolder(sources.at(i), destinations.at(i)) && copied;

  bool imported = copied;
  if (!copied) {
    QVariantList paths;
    for (int i = 0; i < IconFileNames().size(); ++i)
      paths << sources.at(i).ShellPath() << destinations.at(i).ShellPath();
    imported = copyFile(paths).isEmpty();
  }

  if (imported) {
    Preferences::pIconVersion = AppVersion(newest);
    return;
  }
  General::ShowAlertModalOK(Localized::kMassage_Unable_to_import_icon(), Localized::kMassage_put_Vorn());
}

void ShowAlertWillIconCopy() {
  MessageDialog dialog;
  dialog.Icon = MessageDialog::kIconNote;
  dialog.ActionButton.Caption = QStringLiteral("OK");
  dialog.CancelButton.Visible = false;
  dialog.AlternateActionButton.Visible = false;
  if (Localized::kLang() == "ja") {
    const QChar cr(13);
    dialog.Message = QString::fromUtf8("インストールされている") + cr + QString::fromUtf8("InDesign から") + cr +
                     QString::fromUtf8("ファイルアイコンを取り込みます。");
    dialog.Explanation = QString::fromUtf8("この処理は必要に応じて実行されます。");
  } else {
    dialog.Message = QStringLiteral("Importing file icons from the installed InDesign.");
    dialog.Explanation = QStringLiteral("This process will be executed as needed.");
  }
  General::BringFrontmostMe();
  dialog.ShowModal();
}

}  // namespace InDesign

// Placeholders until the settings are built.
#include "app/general.h"
#include "app/preferences.h"

namespace Preferences {

class PrefsClass {};

bool gAllowOpenHigherVersion = false;
bool gAllowQuitButtonActiveted = false;
int64_t pNonReleaseVersion = 0;
QString pIconVersion;
bool pIsAlwaysShowNotification = false;
std::shared_ptr<PrefsClass> Prefs;

void Initialize(const QString&) { Prefs = std::make_shared<PrefsClass>(); }
void SetDefault() {}
void Raed() { Initialize(QString()); }
void Save() {}

}  // namespace Preferences

namespace General {
bool CopyFileOrFolder(const FolderItem&, const FolderItem&) { return false; }
}  // namespace General

QString copyFile(const QVariantList&) { return QStringLiteral("copyFile.scpt cannot be run here."); }

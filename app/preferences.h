#pragma once
// The five settings, read from the preferences file at start-up and written back at quit.
#include <QString>
#include <cstdint>
#include <memory>

namespace Preferences {

class PrefsClass;

extern bool gAllowOpenHigherVersion;
extern bool gAllowQuitButtonActiveted;
extern int64_t pNonReleaseVersion;
extern QString pIconVersion;
extern bool pIsAlwaysShowNotification;

// The store; null until Initialize.
extern std::shared_ptr<PrefsClass> Prefs;

void Initialize(const QString& name);
void SetDefault();
void Raed();
void Save();

}  // namespace Preferences

#pragma once
// Runs a compiled AppleScript file with text parameters.
#include <QString>
#include <QStringList>

#include "platform/folder_item.h"

namespace Platform {

// The script's result text. A script that is missing or cannot be run, and a system
// without AppleScript, give a non-empty text that says so: callers take the empty
// text for success.
QString RunCompiledAppleScript(const FolderItem& script, const QStringList& parameters);

}  // namespace Platform

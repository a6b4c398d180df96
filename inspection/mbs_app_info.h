#pragma once
// One value of an application bundle's Contents/Info.plist, as text.
#include <plist/plist.h>
#include <QByteArray>
#include <QString>

#include "platform/folder_item.h"

namespace MBS_AppInfo {

// The value of key in app's Contents/Info.plist (XML or binary) as text; empty when the
// bundle, the file or the key gives nothing, or the file is no property list with a
// dictionary at its root. Throws NilObjectException for a nil app, IOException when
// the file exists but cannot be read.
QString Get(const FolderItem& app, const QString& key);

// The same, from the bytes of a property list.
QString GetFromData(const QByteArray& plistBytes, const QString& key);

// Real versions are a few characters ("19.0.1", "20.3.1.123"). A value whose text would
// be longer is no value: a list may share one string among thousands of references or
// nest arrays of it, and its text would be megabytes that every user of a version text
// pays for, at every start.
constexpr qsizetype kMaxTextLength = 1024;

// A string gives its text; an array the texts of its items joined by ", " (nested
// arrays flattened); anything else, and null, the empty text. A text longer than
// kMaxTextLength gives the empty text.
QString CFObjectMBStoString(plist_t value);

}  // namespace MBS_AppInfo

#pragma once
// The application's alerts, its quit, and small utilities shared across the program.
// Defined in general.cpp and file_copy.cpp (CopyFileOrFolder, copyFile).
#include <QString>
#include <QVariantList>
#include <cstdint>

#include "app/localized.h"
#include "platform/folder_item.h"

class QWidget;

namespace General {

// The fatal alert: caution icon, the single button "Quit Vorn Id", then the quit.
// A sheet on parent when one is given. Never returns.
[[noreturn]] void ShowAlertQuit(const QString& message, const QString& explanation, QWidget* parent = nullptr);

// The informational alert: brings the application to the front, shows the single
// button "OK" and returns.
void ShowAlertModalOK(const QString& message, const QString& explanation, QWidget* parent = nullptr);

// Ends the application's work with exit code 0; the asking code goes no further.
[[noreturn]] void AppQuit();

// Makes the application the active one, in front of all others.
void BringFrontmostMe();

// The macOS version as one integer, two digits for each of major, minor and patch
// (10.15.7 is 101507); 0 when it cannot be read.
int64_t GetSystemVersionInt();
// The same computation on a given output of "sw_vers -productVersion".
int64_t SystemVersionIntFromText(const QString& productVersion);

// The largest file CopyFileOrFolder copies. Its one user copies icon files of a few
// megabytes and checks its sources against the same bound with IsCopyableFile.
constexpr qint64 kMaxCopiedFileBytes = 32 * 1024 * 1024;

// Whether CopyFileOrFolder would copy item as a file: a regular file, or a link to one, of
// at most kMaxCopiedFileBytes. Nothing is opened, so a named pipe cannot block the look.
bool IsCopyableFile(const FolderItem& item);

// Copies a file to the given destination item, or a folder with everything in it into
// the destination folder; true when all of it was copied. A file is copied as the bytes
// of a regular file of at most kMaxCopiedFileBytes (a link as the file it leads to) into
// a file made new; anything else is not copied.
bool CopyFileOrFolder(const FolderItem& source, const FolderItem& destination);

}  // namespace General

// Runs the bundle's compiled AppleScript copyFile.scpt with the parameters and returns
// its result text; a script that cannot be run gives a non-empty text.
QString copyFile(const QVariantList& parameters);

#pragma once
// The change-log window, from the module that holds it with the web engine it needs
// (Contents/PlugIns). The module is loaded the first time the window is asked for, so
// that no start pays for the web engine, and is never unloaded.
#include <QString>

class QMainWindow;

namespace ChangeLogModule {

// The open change-log window, or a new one. Throws RuntimeException when the module
// cannot be loaded.
QMainWindow* ChangeLogWindow();
// The open change-log window, or null; loads nothing.
QMainWindow* Current();
// Deletes the window and the web engine's profile, when the module was loaded. Runs
// before the QApplication is destroyed.
void Release();
// The module's file: in the bundle's Contents/PlugIns.
QString Path();

// Whether the web engine would end the whole program as it starts, for a process of that
// effective user with this process's environment: on Linux its browser process exits
// when it runs as root with the sandbox on. Off means QTWEBENGINE_DISABLE_SANDBOX set,
// to any text or none, or the no-sandbox switch among the words of
// QTWEBENGINE_CHROMIUM_FLAGS, split and read as the web engine does: each word trimmed
// of ASCII white space, none after a word that trims to "--", and the switch written
// with one or two dashes, with or without "=value".
bool RootWithSandbox(unsigned effectiveUserId);

}  // namespace ChangeLogModule

// Placeholders until the preferences and change-log windows are built.
#include "app/app.h"

bool App::_HelpChangeLog_Action() { return true; }

bool App::_FilePreferences_Action() { return true; }

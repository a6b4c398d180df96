#pragma once
#include "platform/folder_item.h"

namespace SpecialFolder {

// The user's Application Support folder (~/Library/Application Support on macOS,
// $XDG_DATA_HOME or ~/.local/share elsewhere). Nil when the system names none.
FolderItem ApplicationData();

// /Applications, or the folder named by VORNID_APPLICATIONS_DIR when it is set.
FolderItem Applications();

}  // namespace SpecialFolder

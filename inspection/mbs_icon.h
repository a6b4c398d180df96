#pragma once
// Icons for the chooser window: the Finder icon of a file or bundle and the system's
// caution icon. Each icon carries a bitmap at the asked size and one at twice that
// size, so that it stays sharp on displays of double pixel density.
#include <QIcon>
#include <cstdint>

#include "platform/folder_item.h"

namespace MBS_Icon {

// The icon of the item as the file manager shows it; a null icon when the item is nil
// or does not exist.
QIcon Get(const FolderItem& item, int64_t size);

// The system's caution (warning) icon.
QIcon AlertCaution(int64_t size);

}  // namespace MBS_Icon

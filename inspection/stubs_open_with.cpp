// Placeholder until the launch command is built.
#include "inspection/indesign.h"

namespace InDesign {
void OpenWith(const FolderItem&, const QString&) {}
}  // namespace InDesign

// Placeholders until the icon import is built.
#include "inspection/indesign.h"

namespace InDesign {
void GetIconFile() {}
void ShowAlertWillIconCopy() {}
}  // namespace InDesign

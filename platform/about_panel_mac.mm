#import <AppKit/AppKit.h>

#include "platform/about_panel.h"

namespace Platform {

// macOS fills the panel from the bundle's property list.
void ShowAboutPanel() { [NSApp orderFrontStandardAboutPanel:nil]; }

}  // namespace Platform

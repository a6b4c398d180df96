#import <AppKit/AppKit.h>

#include "platform/application_front.h"

namespace Platform {

void ActivateApplication() { [NSApp activateIgnoringOtherApps:YES]; }

}  // namespace Platform

#import <AppKit/AppKit.h>

#include "platform/application_front.h"

namespace Platform {

void ActivateApplication() {
  // From macOS 14 activateIgnoringOtherApps: is deprecated and has no effect; activate
  // asks the system, which may still decline while the user works in another
  // application. The fallback is compiled only for a deployment target below 14, where
  // it is no deprecated call; an SDK older than 14 does not declare activate.
#if defined(__MAC_OS_X_VERSION_MIN_REQUIRED) && __MAC_OS_X_VERSION_MIN_REQUIRED >= 140000
  [NSApp activate];
#else
#if defined(__MAC_OS_X_VERSION_MAX_ALLOWED) && __MAC_OS_X_VERSION_MAX_ALLOWED >= 140000
  if (@available(macOS 14.0, *)) {
    [NSApp activate];
    return;
  }
#endif
  [NSApp activateIgnoringOtherApps:YES];
#endif
}

}  // namespace Platform

// macOS: proc_listallpids and proc_pidpath of libproc; the bundle identifier from the
// system (NSRunningApplication), so that no file of another running program is read:
// reading one under Desktop, Documents, Downloads or on a removable or network volume
// would make the system ask the user for access at every dispatch.
#import <AppKit/AppKit.h>
#include <libproc.h>
#include <sys/proc_info.h>

#include <vector>

#include "platform/process_list.h"

namespace ProcessList {

namespace {

// The identifier the system knows for the process; empty for a process that is no
// application or has none. Asked per process, not from NSWorkspace's list of running
// applications, which changes only when the main run loop runs: right after a quit
// that list would still hold the application that has gone.
QString SystemBundleIdentifier(pid_t pid) {
  @autoreleasepool {
    NSRunningApplication* application = [NSRunningApplication runningApplicationWithProcessIdentifier:pid];
    NSString* identifier = application.bundleIdentifier;
    return identifier != nil ? QString::fromNSString(identifier) : QString();
  }
}

}  // namespace

QList<Process> Running() {
  QList<Process> processes;
  // The count may grow between the two calls; ask with room to spare.
  const int estimate = proc_listallpids(nullptr, 0);
  if (estimate <= 0) return processes;
  std::vector<pid_t> pids(static_cast<size_t>(estimate) + 64);
  const int count = proc_listallpids(pids.data(), static_cast<int>(pids.size() * sizeof(pid_t)));
  if (count <= 0) return processes;
  char path[PROC_PIDPATHINFO_MAXSIZE];
  for (int i = 0; i < count && i < static_cast<int>(pids.size()); ++i) {
    if (pids[i] <= 0) continue;
    // A process that has ended meanwhile gives no path and is left out.
    if (proc_pidpath(pids[i], path, sizeof path) <= 0) continue;
    Process p;
    p.Pid = pids[i];
    p.Path = QString::fromUtf8(path);
    // Only an application bundle's program has an identifier worth a lookup in the
    // system; the hundreds of other processes keep an empty one.
    if (p.Path.contains(QLatin1String(".app/Contents/MacOS/"))) p.BundleID = SystemBundleIdentifier(pids[i]);
    processes.append(p);
  }
  return processes;
}

}  // namespace ProcessList

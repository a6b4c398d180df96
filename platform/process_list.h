#pragma once
// The running processes: each one's executable and the bundle identifier of the
// application bundle it lies in (X.app/Contents/MacOS/exe): on macOS as the system
// knows it, elsewhere from the bundle's Info.plist.
// Defined in process_list.cpp and, per system, process_list_mac.mm or process_list_other.cpp.
#include <sys/types.h>
#include <QList>
#include <QString>

namespace ProcessList {

struct Process {
  pid_t Pid = 0;
  QString Path;      // the executable's absolute path
  QString BundleID;  // the bundle's identifier; empty when none or not an application
};

// A snapshot of the running processes, in the system's order. A process that ends
// while the list is read is left out; this never fails.
QList<Process> Running();

// The bundle identifier for an executable path, as the process list reads it outside
// macOS: the CFBundleIdentifier in <bundle>/Contents/Info.plist when the executable lies
// in <bundle>/Contents/MacOS; empty otherwise or when the property list cannot be read.
QString BundleIdentifierOfExecutable(const QString& executablePath);

}  // namespace ProcessList

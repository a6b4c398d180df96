// macOS: proc_listallpids and proc_pidpath of libproc.
#include <libproc.h>
#include <sys/proc_info.h>

#include <vector>

#include "platform/process_list.h"

namespace ProcessList {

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
    p.BundleID = BundleIdentifierOfExecutable(p.Path);
    processes.append(p);
  }
  return processes;
}

}  // namespace ProcessList

#include "tests/support/world_processes.h"

#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace WorldProcesses {

std::vector<pid_t> Under(const QString& folder) {
  std::vector<pid_t> pids;
  const QString prefix = QFileInfo(folder).canonicalFilePath() + "/";
  if (prefix == "/") return pids;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool isPid = false;
    const pid_t pid = entry.toInt(&isPid);
    if (!isPid) continue;
    char target[4096];
    const QByteArray link = ("/proc/" + entry + "/exe").toLocal8Bit();
    const ssize_t length = readlink(link.constData(), target, sizeof target);
    if (length <= 0 || length == sizeof target) continue;
    if (QString::fromLocal8Bit(target, length).startsWith(prefix)) pids.push_back(pid);
  }
  return pids;
}

int EndAllUnder(const QString& folder) {
  const std::vector<pid_t> found = Under(folder);
  for (const pid_t pid : found) kill(pid, SIGKILL);
  // A killed process leaves the list once it is a zombie (no executable any more).
  for (int i = 0; i < 500 && !Under(folder).empty(); ++i) QThread::msleep(10);
  return static_cast<int>(found.size());
}

}  // namespace WorldProcesses

#include "platform/apple_script.h"

#include <QProcess>

namespace Platform {

QString RunCompiledAppleScript(const FolderItem& script, const QStringList& parameters) {
  if (script.IsNil() || !script.Exists()) return QStringLiteral("The script copyFile.scpt is missing.");
  // osascript hands the parameters to the script's run handler as they are; no shell
  // sees them.
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(QStringLiteral("/usr/bin/osascript"), QStringList{script.NativePath()} + parameters);
  if (!process.waitForStarted()) return QStringLiteral("osascript cannot be started.");
  process.waitForFinished(-1);
  QString result = QString::fromUtf8(process.readAllStandardOutput());
  if (result.endsWith('\n')) result.chop(1);
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    const QString error = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return error.isEmpty() ? "The script " + script.Name() + " could not be run." : error;
  }
  return result;
}

}  // namespace Platform

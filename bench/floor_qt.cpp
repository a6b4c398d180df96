// What any build of this design pays for a dispatch before its own work: minimal_qt's
// start and quit, plus the commands the dispatch must run, each behind /bin/sh through
// the application's own Shell::Execute (the version query at start-up, one launch per
// version group). bench/dispatch compares Vorn Id's whole run with this too.
//
// usage: floor_qt HELPERS_FOLDER COMMAND...   (HELPERS_FOLDER: the stand-ins of the
// macOS commands, put first on the commands' PATH as the application does)
#include <QApplication>
#include <QTimer>

#include "platform/shell.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() >= 2) Shell::SetHelpersFolder(arguments.at(1));
  for (qsizetype i = 2; i < arguments.size(); ++i) (void)Shell::Execute(arguments.at(i));
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return QApplication::exec();
}

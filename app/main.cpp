#include "app/app.h"
#include "app/file_type_group.h"

int main(int argc, char** argv) {
  FileTypeGroup1::_Initialize();
  App app(argc, argv);
  app._ApplicationAddMenuHandlers();

  QStringList documents = QCoreApplication::arguments();
  documents.removeFirst();
  app.Start(documents);

  const int exitCode = QApplication::exec();
  app.CloseOnce();
  return exitCode;
}

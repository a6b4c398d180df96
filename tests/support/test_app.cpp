#include "tests/support/test_app.h"

#include "app/file_type_group.h"

namespace TestApp {

QString BundleDir() {
  // The unprivileged runs use a copy of the bundle that their user can read.
  const QString copy = qEnvironmentVariable("VORNID_TEST_BUNDLE_DIR");
  return copy.isEmpty() ? QStringLiteral(VORNID_BUNDLE_DIR) : copy;
}

QString ExecutablePath() { return BundleDir() + "/Contents/MacOS/" + VORNID_APP_NAME; }

App* Create(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  FileTypeGroup1::_Initialize();
  auto* app = new App(argc, argv);
  app->SetExecutableFile(FolderItem(ExecutablePath()));
  app->_ApplicationAddMenuHandlers();
  return app;
}

}  // namespace TestApp

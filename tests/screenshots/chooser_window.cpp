// Shows the chooser window for one scene of the test world, for screenshots:
//   chooser_window SCENE READY_FILE [ja]
// SCENE: none (no InDesign installed), one (the matching version only), five (five
// versions, two of them running), long (the matching version only, a document whose
// name is too long for the window). Writes READY_FILE once the window is on screen and
// quits when that file has been removed (so the fake InDesigns it started end too).
#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/localized.h"
#include "inspection/indesign.h"
#include "tests/fixtures/header_builder.h"
#include "tests/fixtures/test_world.h"
#include "tests/support/test_app.h"
#include "ui/window1.h"

int main(int argc, char** argv) {
  App* app = TestApp::Create(argc, argv);
  const QStringList args = app->arguments();
  if (args.size() < 3) {
    std::fputs("usage: chooser_window none|one|five|long READY_FILE [ja]\n", stderr);
    return 2;
  }
  const QString scene = args[1];
  const QString readyFile = args[2];
  if (args.value(3) == "ja") LocalizedTexts::SetCurrentLanguage("ja");
  // The light appearance.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(QApplication::style()->standardPalette());

  TestWorld::FakeApplications apps;
  apps.UseAsApplicationsFolder();
  if (scene == "one" || scene == "long") {
    apps.AddInDesign("19.0.1");
  } else if (scene == "five") {
    for (const char* v : {"15.1.3", "17.4", "19.0.1"}) apps.AddInDesign(v);
    apps.Launch(apps.AddInDesign("18.5"));
    apps.Launch(apps.AddInDesign("20.0", " Beta"));
  }
  InDesign::GetInstalledApps();

  QTemporaryDir documents;
  using namespace HeaderBuilder;
  const QString name =
      scene == "long" ? "Quarterly catalogue spring collection for the northern region retailers final version A.indd"
                      : "Catalogue 2024.indd";
  const FolderItem document = WriteDocument(documents.path(), name, Header(Kind::Document, Order::Little, 19, 0));
  app->Files = {InDesign::MakeNewFileClass(document)};

  Window1 w;
  w.idx = 0;
  w.IsInstalled = !app->Files[0]->App.IsNil();
  w.JudgeFile();  // the flags as the judgement of the batch gives them
  w.SetAppList();
  w.SetFileInfo();
  w.SetEaseUse();
  w.show();
  QTimer poll;
  QTimer::singleShot(1500, [&] {
    QFile ready(readyFile);
    if (ready.open(QIODevice::WriteOnly)) ready.write("ready\n");
    ready.close();
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!QFile::exists(readyFile)) QApplication::quit();
    });
    poll.start(100);
  });
  const int result = app->exec();
  delete app;
  return result;
}

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/app.h"
#include "app/event_loop.h"
#include "tests/support/app_test_peer.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/scoped_home.h"

namespace {

class DocumentCollectionTest : public testing::Test {
 protected:
  void SetUp() override { AppTestPeer::Reset(*App::instance()); }
  void TearDown() override { AppTestPeer::Reset(*App::instance()); }

  QString MakeFile(const QString& name) {
    const QString path = mDir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }

  // Lets the event loop run until the batch has been judged and the quit asked for.
  void RunUntilQuit() {
    EXPECT_TRUE(QTest::qWaitFor([] { return EventLoop::IsQuitting(); }, 5000));
  }

  QStringList BatchNames() const {
    QStringList names;
    for (const auto& record : App::instance()->Files) names << record->File.Name();
    return names;
  }

  ScopedHome mHome;
  QTemporaryDir mDir;
};

TEST_F(DocumentCollectionTest, OneBurstIsOneBatchInArrivalOrderWithoutOtherFiles) {
  App* app = App::instance();
  const QStringList documents{MakeFile("c.indd"), MakeFile("notes.txt"), MakeFile("a.indt"),
                              mDir.filePath("missing.indd"), MakeFile("b.indb")};
  app->Start(documents);
  RunUntilQuit();
  EXPECT_EQ(BatchNames(), (QStringList{"c.indd", "a.indt", "b.indb"}));
  EXPECT_FALSE(app->CanAccepted);
}

TEST_F(DocumentCollectionTest, OnlyOtherFilesGiveAnEmptyBatchAndStillQuit) {
  App* app = App::instance();
  app->Start({MakeFile("readme.txt"), MakeFile("picture.png")});
  RunUntilQuit();
  EXPECT_TRUE(app->Files.empty());
  EXPECT_FALSE(app->CanAccepted);
}

TEST_F(DocumentCollectionTest, DocumentsAfterTheBatchClosedAreIgnored) {
  App* app = App::instance();
  app->Start({MakeFile("first.indd")});
  RunUntilQuit();
  ASSERT_EQ(app->Files.size(), 1u);
  // A document handed over once collecting has ended (for example while a chooser
  // window is open) adds nothing and does not re-arm the timer.
  app->Event_OpenDocument(FolderItem(MakeFile("late.indd")));
  EXPECT_EQ(app->Files.size(), 1u);
  EXPECT_FALSE(app->t()->isActive());
}

TEST_F(DocumentCollectionTest, TheTimerFiresOncePerBurst) {
  App* app = App::instance();
  app->Start({MakeFile("one.indd"), MakeFile("two.indd"), MakeFile("three.indd")});
  ASSERT_TRUE(QTest::qWaitFor([app] { return app->t() != nullptr; }, 5000));
  QSignalSpy fired(app->t(), &QTimer::timeout);
  RunUntilQuit();
  EXPECT_EQ(fired.count(), 1);
  EXPECT_EQ(app->Files.size(), 3u);
}

TEST_F(DocumentCollectionTest, FinderEventsBeforeTheOpenEventAreHeldNotDropped) {
  App* app = App::instance();
  // The Finder may deliver the launch's documents as the loop starts, before the
  // application's Open event has run.
  QFileOpenEvent early(MakeFile("early.indd"));
  QCoreApplication::sendEvent(app, &early);
  EXPECT_FALSE(AppTestPeer::OpenStarted(*app));
  EXPECT_TRUE(app->Files.empty());
  app->Start({MakeFile("late.indd")});
  RunUntilQuit();
  EXPECT_EQ(BatchNames(), (QStringList{"early.indd", "late.indd"}));
}

TEST_F(DocumentCollectionTest, ADocumentThatCannotBeReadIsReportedAndTheRestStillRuns) {
  App* app = App::instance();
  ModalAnswerer answerer;
  answerer.Press("OK");
  // A folder named like a document cannot be read as one.
  QDir(mDir.path()).mkdir("folder.indd");
  app->Start({MakeFile("before.indd"), mDir.filePath("folder.indd"), MakeFile("after.indd")});
  RunUntilQuit();
  EXPECT_EQ(BatchNames(), (QStringList{"before.indd", "after.indd"}));
  ASSERT_EQ(answerer.Shown().size(), 1);
  EXPECT_EQ(answerer.Shown().at(0).ObjectName, "UnhandledErrorAlert");
}

TEST_F(DocumentCollectionTest, ADocumentBeforeTheDropTimerExistsIsIgnored) {
  App* app = App::instance();
  ASSERT_EQ(app->t(), nullptr);
  app->Event_OpenDocument(FolderItem(MakeFile("too-early.indd")));
  EXPECT_TRUE(app->Files.empty());
}

TEST_F(DocumentCollectionTest, TheDropTimerIsCreatedWithItsPeriodButNotStarted) {
  App* app = App::instance();
  app->Start({});
  ASSERT_TRUE(QTest::qWaitFor([app] { return app->t() != nullptr; }, 5000));
  EXPECT_EQ(app->t()->interval(), 1);
  // A start without documents leaves the application running with its menus.
  QTest::qWait(50);
  EXPECT_FALSE(app->t()->isActive());
  EXPECT_FALSE(EventLoop::IsQuitting());
  EXPECT_TRUE(app->CanAccepted);
}

}  // namespace

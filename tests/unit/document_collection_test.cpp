#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QSignalSpy>
#include <QTest>

#include "app/app.h"
#include "app/event_loop.h"
#include "app/localized.h"
#include "app/preferences.h"
#include "inspection/indesign.h"
#include "tests/fixtures/header_builder.h"
#include "tests/fixtures/test_world.h"
#include "tests/support/app_test_peer.h"
#include "tests/support/batch_world.h"
#include "tests/support/bundle_copy.h"
#include "tests/support/modal_answerer.h"

namespace {

// Documents handed over to the running App, judged and launched for real: the fitting
// fake InDesign's log shows which documents reached it, in which order.
class DocumentCollectionTest : public testing::Test {
 protected:
  void SetUp() override {
    AppTestPeer::Reset(*App::instance());
    TestWorld::BundleSpec spec = TestWorld::StandardSpec("19.0.1");
    spec.icons = false;  // no icon import at start-up
    mInDesign = mWorld.Apps.AddBundle(spec);
  }
  void TearDown() override { AppTestPeer::Reset(*App::instance()); }

  QString Document(const QString& name) { return mWorld.Document(name, 19).NativePath(); }
  QString Book(const QString& name) {
    return HeaderBuilder::WriteDocument(
               mWorld.Documents.path(), name,
               HeaderBuilder::Header(HeaderBuilder::Kind::Book, HeaderBuilder::Order::Big, 19, 0))
        .NativePath();
  }
  QString OtherFile(const QString& name) {
    const QString path = mWorld.Documents.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }

  // Lets the event loop run until the batch has been judged and the quit asked for.
  void RunUntilQuit() {
    EXPECT_TRUE(QTest::qWaitFor([] { return EventLoop::IsQuitting(); }, 10000))
        << "the batch was not judged, or the quit not asked for, within 10 s";
  }

  // The documents each launch of the InDesign received, by file name.
  QList<QStringList> Received() {
    QList<QStringList> launches;
    EXPECT_TRUE(QTest::qWaitFor([this] { return !TestWorld::LaunchLog(mInDesign).isEmpty(); }, 5000))
        << "the fake InDesign logged no start within 5 s";
    for (const QStringList& arguments : TestWorld::LaunchLog(mInDesign)) {
      QStringList names;
      for (const QString& path : arguments) names << QFileInfo(path).fileName();
      launches << names;
    }
    return launches;
  }

  BatchWorld mWorld;
  FolderItem mInDesign;
};

TEST_F(DocumentCollectionTest, OneBurstIsOneBatchInArrivalOrderWithoutOtherFiles) {
  App::instance()->Start({Document("c.indd"), OtherFile("notes.txt"), Document("a.indt"),
                          mWorld.Documents.filePath("missing.indd"), Book("b.indb")});
  RunUntilQuit();
  EXPECT_EQ(Received(), (QList<QStringList>{{"c.indd", "a.indt", "b.indb"}}));
  EXPECT_FALSE(App::instance()->CanAccepted);
}

TEST_F(DocumentCollectionTest, OnlyOtherFilesGiveAnEmptyBatchAndStillQuit) {
  App::instance()->Start({OtherFile("readme.txt"), OtherFile("picture.png")});
  RunUntilQuit();
  EXPECT_TRUE(App::instance()->Files.empty());
  EXPECT_TRUE(mWorld.Commands.filter("open").isEmpty());
  EXPECT_FALSE(App::instance()->CanAccepted);
}

TEST_F(DocumentCollectionTest, DocumentsAfterTheBatchClosedAreIgnored) {
  App* app = App::instance();
  app->Start({Document("first.indd")});
  RunUntilQuit();
  ASSERT_EQ(app->Files.size(), 1u);
  // A document handed over once collecting has ended (for example while a chooser
  // window is open) adds nothing and does not re-arm the timer.
  app->Event_OpenDocument(FolderItem(Document("late.indd")));
  EXPECT_EQ(app->Files.size(), 1u);
  EXPECT_FALSE(app->t()->isActive());
}

TEST_F(DocumentCollectionTest, TheTimerFiresOncePerBurst) {
  App* app = App::instance();
  app->Start({Document("one.indd"), Document("two.indd"), Document("three.indd")});
  ASSERT_TRUE(QTest::qWaitFor([app] { return app->t() != nullptr; }, 5000)) << "Event_Open did not run within 5 s";
  QSignalSpy fired(app->t(), &QTimer::timeout);
  RunUntilQuit();
  EXPECT_EQ(fired.count(), 1);
  EXPECT_EQ(Received(), (QList<QStringList>{{"one.indd", "two.indd", "three.indd"}}));
}

TEST_F(DocumentCollectionTest, FinderEventsBeforeTheOpenEventAreHeldNotDropped) {
  App* app = App::instance();
  // The Finder may deliver the launch's documents as the loop starts, before the
  // application's Open event has run.
  QFileOpenEvent early(Document("early.indd"));
  QCoreApplication::sendEvent(app, &early);
  EXPECT_FALSE(AppTestPeer::OpenStarted(*app));
  EXPECT_TRUE(app->Files.empty());
  app->Start({Document("late.indd")});
  RunUntilQuit();
  EXPECT_EQ(Received(), (QList<QStringList>{{"early.indd", "late.indd"}}));
}

// A hand-over with documents that cannot be read: every one of them is told of, in one
// alert in the user's language, before the batch is judged; the rest is launched.
struct UnreadableCase {
  const char* name;
  const char* lang;
  QStringList folders;    // folders named like documents
  QStringList pipes;      // named pipes named like documents
  QStringList documents;  // readable documents, handed over after the others
  const char* text;
  const char* informativeText;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableDocumentsTest : public DocumentCollectionTest, public testing::WithParamInterface<UnreadableCase> {
 protected:
  void TearDown() override {
    LocalizedTexts::SetCurrentLanguage("en");
    DocumentCollectionTest::TearDown();
  }
};

TEST_P(UnreadableDocumentsTest, EveryOneIsToldOfAndTheRestStillRuns) {
  const UnreadableCase& c = GetParam();
  LocalizedTexts::SetCurrentLanguage(c.lang);
  QStringList handedOver;
  for (const QString& name : c.folders) {
    ASSERT_TRUE(QDir(mWorld.Documents.path()).mkdir(name));
    handedOver << mWorld.Documents.filePath(name);
  }
  for (const QString& name : c.pipes) {
    ASSERT_EQ(mkfifo(QFile::encodeName(mWorld.Documents.filePath(name)).constData(), 0600), 0);
    handedOver << mWorld.Documents.filePath(name);
  }
  for (const QString& name : c.documents) handedOver << Document(name);
  ModalAnswerer answerer;
  answerer.Press("OK");
  App::instance()->Start(handedOver);
  RunUntilQuit();

  ASSERT_EQ(answerer.Shown().size(), 1);
  EXPECT_EQ(answerer.Shown().at(0).ObjectName, "UnreadableDocumentsAlert");
  EXPECT_EQ(answerer.Shown().at(0).Text, QString::fromUtf8(c.text));
  EXPECT_EQ(answerer.Shown().at(0).InformativeText, QString::fromUtf8(c.informativeText));
  if (c.documents.isEmpty())
    EXPECT_TRUE(TestWorld::LaunchLog(mInDesign).isEmpty());
  else
    EXPECT_EQ(Received(), QList<QStringList>{c.documents});
}

INSTANTIATE_TEST_SUITE_P(
    HandOvers, UnreadableDocumentsTest,
    testing::Values(
        UnreadableCase{"OneFolder",
                       "en",
                       {"folder.indd"},
                       {},
                       {"before.indd", "after.indd"},
                       "\u201cfolder.indd\u201d cannot be read and is not opened.",
                       "It is a folder.\n\nThe other documents are opened as usual."},
        UnreadableCase{"FoldersAndAPipe",
                       "en",
                       {"x.indd", "y.indd"},
                       {"p.indd"},
                       {"story.indd"},
                       "3 documents cannot be read and are not opened.",
                       "x.indd: It is a folder.\ny.indd: It is a folder.\np.indd: It is not a regular file.\n\n"
                       "The other documents are opened as usual."},
        UnreadableCase{"FoldersAndAPipeInJapanese",
                       "ja",
                       {"x.indd", "y.indd"},
                       {"p.indd"},
                       {"story.indd"},
                       "3 個の書類は読み込めないため、開きません。",
                       "x.indd: フォルダです。\ny.indd: フォルダです。\np.indd: 通常のファイルではありません。\n\n"
                       "ほかの書類は通常どおり開きます。"},
        // More than fit on a small screen: the first twelve are named.
        UnreadableCase{"Thirteen",
                       "en",
                       {"a.indd", "b.indd", "c.indd", "d.indd", "e.indd", "f.indd", "g.indd", "h.indd", "i.indd",
                        "j.indd", "k.indd", "l.indd", "m.indd"},
                       {},
                       {},
                       "13 documents cannot be read and are not opened.",
                       "a.indd: It is a folder.\nb.indd: It is a folder.\nc.indd: It is a folder.\nd.indd: It is a "
                       "folder.\ne.indd: It is a folder.\nf.indd: It is a folder.\ng.indd: It is a folder.\nh.indd: "
                       "It is a folder.\ni.indd: It is a folder.\nj.indd: It is a folder.\nk.indd: It is a "
                       "folder.\nl.indd: It is a folder.\n\u2026"},
        UnreadableCase{"OnlyAPipeInJapanese",
                       "ja",
                       {},
                       {"p.indd"},
                       {},
                       "「p.indd」は読み込めないため、開きません。",
                       "通常のファイルではありません。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentCollectionTest, ADocumentWithoutReadPermissionIsToldOfUnprivileged) {
  const QString locked = Document("locked.indd");
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
  ModalAnswerer answerer;
  answerer.Press("OK");
  App::instance()->Start({locked, Document("story.indd")});
  RunUntilQuit();
  ASSERT_EQ(answerer.Shown().size(), 1);
  EXPECT_EQ(answerer.Shown().at(0).InformativeText,
            "You do not have permission to read it.\n\nThe other documents are opened as usual.");
  EXPECT_EQ(Received(), (QList<QStringList>{{"story.indd"}}));
}

// Counts the documents handed over to the application.
class HandOverCounter : public QObject {
 public:
  HandOverCounter() { qApp->installEventFilter(this); }
  ~HandOverCounter() override { qApp->removeEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::FileOpen) ++Count;
    return false;
  }
};

TEST_F(DocumentCollectionTest, TheBatchWaitsUntilTheErrorAlertIsAnsweredAndTellsOfLaterOnes) {
  App* app = App::instance();
  HandOverCounter handedOver;
  ModalAnswerer answerer;
  // While the alert is up, one more document that cannot be read and one that can
  // arrive, and the drop timer they arm fires there; the alert is answered then.
  bool judgedWhileUp = true;
  answerer.PressWhen("OK", [this, app, &handedOver, &judgedWhileUp] {
    if (handedOver.Count == 3) {
      QDir(mWorld.Documents.path()).mkdir("late folder.indd");
      for (const QString& path : {mWorld.Documents.filePath("late folder.indd"), Document("late.indd")})
        QCoreApplication::postEvent(app, new QFileOpenEvent(path));
    }
    if (handedOver.Count < 5 || app->t()->isActive()) return false;
    judgedWhileUp = !app->CanAccepted;
    return true;
  });
  answerer.Press("OK");
  QDir(mWorld.Documents.path()).mkdir("folder.indd");
  app->Start({Document("before.indd"), mWorld.Documents.filePath("folder.indd"), Document("after.indd")});
  RunUntilQuit();
  ASSERT_EQ(answerer.Shown().size(), 2);
  EXPECT_EQ(answerer.Shown().at(0).Text, "\u201cfolder.indd\u201d cannot be read and is not opened.");
  EXPECT_EQ(answerer.Shown().at(1).Text, "\u201clate folder.indd\u201d cannot be read and is not opened.");
  EXPECT_FALSE(judgedWhileUp) << "the batch was judged while the error alert was up";
  EXPECT_EQ(Received(), (QList<QStringList>{{"before.indd", "after.indd", "late.indd"}}));
}

// A start whose Event_Open shows a modal (the icon-import notice, a fatal alert), with
// a document handed over that arrives while it is up.
struct StartUpModalCase {
  const char* name;
  const char* settings;        // the settings file's text; null: none, a first start
  const char* productVersion;  // what sw_vers reports
  const char* answer;          // the button that answers the modal
  size_t records;              // records collected
  bool launched;               // the document reached its InDesign
};

class StartUpModalTest : public DocumentCollectionTest, public testing::WithParamInterface<StartUpModalCase> {
 protected:
  void TearDown() override {
    qunsetenv("VORNID_PRODUCT_VERSION");
    DocumentCollectionTest::TearDown();
  }
};

TEST_P(StartUpModalTest, TheBatchWaitsForTheStartUp) {
  const StartUpModalCase& c = GetParam();
  App* app = App::instance();
  ScopedBundleCopy bundle;
  // The newest InDesign brings the icons that a first start imports.
  const FolderItem newest = mWorld.Apps.AddInDesign("20.0");
  if (c.settings) {
    QDir().mkpath(mWorld.Home.ApplicationSupport() + "/Vorn Id");
    QFile file(mWorld.Home.ApplicationSupport() + "/Vorn Id/Vorn Id.pref");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.settings);
  }
  qputenv("VORNID_PRODUCT_VERSION", c.productVersion);

  HandOverCounter handedOver;
  ModalAnswerer answerer;
  // Answered once the document has come in and the drop timer it armed has fired.
  answerer.PressWhen(c.answer,
                     [app, &handedOver] { return handedOver.Count == 1 && (!app->t() || !app->t()->isActive()); });
  app->Start({Document("story.indd")});
  RunUntilQuit();

  EXPECT_EQ(app->Files.size(), c.records);
  // Only the start-up's own modal was shown, and it was up until answered.
  EXPECT_EQ(answerer.Shown().size(), 1);
  if (!answerer.Shown().isEmpty()) {
    EXPECT_EQ(answerer.Shown().at(0).ObjectName, "MessageDialog");
  }
  if (c.launched) {
    EXPECT_EQ(Received(), (QList<QStringList>{{"story.indd"}}));
    // The notice was answered, the icons imported and recorded, then the batch ran.
    for (const QString& name : TestWorld::IconFileNames())
      EXPECT_TRUE(bundle.Resources().Child(name).Exists()) << name.toStdString();
    EXPECT_EQ(Preferences::pIconVersion, "20.0");
  } else {
    EXPECT_TRUE(TestWorld::LaunchLog(mInDesign).isEmpty());
    EXPECT_TRUE(app->CanAccepted);  // the batch was never judged
  }
  EXPECT_TRUE(TestWorld::LaunchLog(newest).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Modals, StartUpModalTest,
    testing::Values(StartUpModalCase{"IconImportNotice", nullptr, "10.15", "OK", 1, true},
                    StartUpModalCase{"FatalSettingsAlert", "[]", "10.15", "Quit Vorn Id", 1, false},
                    // No drop timer yet: the document is ignored.
                    StartUpModalCase{"SystemVersionAlert", nullptr, "10.14", "Quit Vorn Id", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentCollectionTest, ADocumentBeforeTheDropTimerExistsIsIgnored) {
  App* app = App::instance();
  ASSERT_EQ(app->t(), nullptr);
  app->Event_OpenDocument(FolderItem(Document("too-early.indd")));
  EXPECT_TRUE(app->Files.empty());
}

TEST_F(DocumentCollectionTest, TheDropTimerIsCreatedWithItsPeriodButNotStarted) {
  App* app = App::instance();
  app->Start({});
  ASSERT_TRUE(QTest::qWaitFor([app] { return app->t() != nullptr; }, 5000)) << "Event_Open did not run within 5 s";
  EXPECT_EQ(app->t()->interval(), 1);
  // A start without documents leaves the application running with its menus.
  QTest::qWait(50);
  EXPECT_FALSE(app->t()->isActive());
  EXPECT_FALSE(EventLoop::IsQuitting());
  EXPECT_TRUE(app->CanAccepted);
}

}  // namespace

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/event_loop.h"
#include "app/localized.h"
#include "app/preferences.h"
#include "inspection/indesign.h"
#include "tests/fixtures/test_world.h"
#include "tests/support/bundle_copy.h"
#include "tests/support/file_shapes.h"
#include "tests/support/modal_answerer.h"

namespace {

QByteArray Read(const FolderItem& item) {
  QFile file(item.NativePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class IconImportTest : public testing::Test {
 protected:
  void SetUp() override {
    apps.UseAsApplicationsFolder();
    Preferences::pIconVersion = "before";
    answerer.Press("OK");  // the notice
    answerer.Press("OK");  // the failure alert, when it comes
  }
  void TearDown() override {
    LocalizedTexts::SetCurrentLanguage("en");
    if (EventLoop::IsQuitting()) EventLoop::ResetQuitForTests();
  }
  // Installs the InDesigns and runs the import as the start-up does.
  void Import() {
    InDesign::GetInstalledApps();
    InDesign::GetIconFile();
  }
  void ExpectCopiedFrom(const FolderItem& inDesign, const QStringList& names) {
    for (const QString& name : names)
      EXPECT_EQ(Read(bundle.Resources().Child(name)), Read(inDesign.Child("Contents/Resources/" + name)))
          << name.toStdString();
  }
  QStringList ShownTexts() const {
    QStringList texts;
    for (const ShownDialog& shown : answerer.Shown()) texts << shown.Text;
    return texts;
  }

  TestWorld::FakeApplications apps;
  ScopedBundleCopy bundle;
  ModalAnswerer answerer;
};

const QString kNotice = "Importing file icons from the installed InDesign.";
const QString kFailure = "Unable to import the icon.";

TEST_F(IconImportTest, CopiesTheNewestReleaseIconsAndRecordsItsVersion) {
  apps.AddInDesign("18.5");
  const FolderItem newest = apps.AddInDesign("19.0.1");
  apps.AddInDesign("20.0", " Beta");
  // An earlier import's files are replaced.
  QFile old(bundle.Resources().Child("ID_Book_Icon.icns").NativePath());
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old icon");
  old.close();

  Import();

  EXPECT_EQ(ShownTexts(), QStringList{kNotice});
  ASSERT_EQ(answerer.Shown().size(), 1);
  EXPECT_EQ(answerer.Shown().first().InformativeText, "This process will be executed as needed.");
  EXPECT_EQ(answerer.Shown().first().ButtonTexts, QStringList{"OK"});
  ExpectCopiedFrom(newest, TestWorld::IconFileNames());
  EXPECT_EQ(Preferences::pIconVersion, "19.0.1");
}

TEST_F(IconImportTest, JapaneseNoticeHasThreeLines) {
  apps.AddInDesign("19.0.1");
  LocalizedTexts::SetCurrentLanguage("ja");
  Import();
  ASSERT_FALSE(answerer.Shown().isEmpty());
  const QChar cr(13);
  EXPECT_EQ(answerer.Shown().first().Text, QString::fromUtf8("インストールされている") + cr +
                                               QString::fromUtf8("InDesign から") + cr +
                                               QString::fromUtf8("ファイルアイコンを取り込みます。"));
  EXPECT_EQ(answerer.Shown().first().InformativeText, QString::fromUtf8("この処理は必要に応じて実行されます。"));
  EXPECT_EQ(answerer.Shown().first().ButtonTexts, QStringList{"OK"});
}

struct SilentCase {
  const char* name;
  const char* world;
};

class IconImportSilentTest : public IconImportTest, public testing::WithParamInterface<SilentCase> {};

TEST_P(IconImportSilentTest, EndsBeforeTheNoticeAndCopiesNothing) {
  const std::string world = GetParam().world;
  if (world == "beta-only") {
    apps.AddInDesign("19.0", " Beta");
    apps.AddInDesign("20.0", " Prerelease");
  }
  if (world == "missing-library-icon") {
    const FolderItem newest = apps.AddInDesign("19.0.1");
    ASSERT_TRUE(QFile::remove(newest.Child("Contents/Resources/ID_Library_CC_Icon.icns").NativePath()));
  }
  if (world == "icon-linked-to-nothing") {
    const FolderItem newest = apps.AddInDesign("19.0.1");
    const QString icon = newest.Child("Contents/Resources/ID_Book_Icon.icns").NativePath();
    ASSERT_TRUE(QFile::remove(icon));
    ASSERT_TRUE(QFile::link(icon + ".gone", icon));
  }
  if (world == "newest-without-icons") {
    apps.AddInDesign("18.0");
    TestWorld::BundleSpec spec = TestWorld::StandardSpec("19.0");
    spec.icons = false;
    apps.AddBundle(spec);
  }
  Import();
  EXPECT_TRUE(answerer.Shown().isEmpty());
  for (const QString& name : TestWorld::IconFileNames()) EXPECT_FALSE(bundle.Resources().Child(name).Exists());
  EXPECT_EQ(Preferences::pIconVersion, "before");
}

INSTANTIATE_TEST_SUITE_P(Worlds, IconImportSilentTest,
                         testing::Values(SilentCase{"NoInDesign", "empty"},
                                         SilentCase{"OnlyBetaAndPrerelease", "beta-only"},
                                         SilentCase{"NewestLacksTheLibraryIcon", "missing-library-icon"},
                                         SilentCase{"NewestLacksAllIcons", "newest-without-icons"},
                                         SilentCase{"AnIconIsALinkToNothing", "icon-linked-to-nothing"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The newest InDesign's document icon in each shape, the three other icons regular files
// beside it: a regular file within the bound, or a link to one, is imported as its
// bytes; anything else ends the import silently, at once, as a missing icon does.
class IconSourceShapeTest : public IconImportTest, public testing::WithParamInterface<FileShape> {
 protected:
  void ExpectNoLinkInTheBundle() {
    for (const QString& name : TestWorld::IconFileNames())
      EXPECT_FALSE(bundle.Resources().Child(name).IsSymLink()) << name.toStdString();
  }
};

TEST_P(IconSourceShapeTest, OnlyARegularFileWithinTheBoundIsAnIcon) {
  apps.AddInDesign("18.5");
  const FolderItem newest = apps.AddInDesign("19.0.1");
  const FolderItem icon = newest.Child("Contents/Resources/ID_Document_Icon.icns");
  const QByteArray bytes = Read(icon);
  ASSERT_TRUE(QFile::remove(icon.NativePath()));
  GetParam().make(icon.NativePath(), bytes);
  const PipeRelease pipe(icon.NativePath());

  Import();

  EXPECT_FALSE(pipe.Released()) << "the import waited " << PipeRelease::kWait.count() << " s for a writer to the pipe";
  ExpectNoLinkInTheBundle();
  if (GetParam().copied) {
    EXPECT_EQ(ShownTexts(), QStringList{kNotice});
    ExpectCopiedFrom(newest, TestWorld::IconFileNames());
    EXPECT_EQ(Preferences::pIconVersion, "19.0.1");
  } else {
    EXPECT_TRUE(answerer.Shown().isEmpty());
    for (const QString& name : TestWorld::IconFileNames())
      EXPECT_FALSE(bundle.Resources().Child(name).Exists()) << name.toStdString();
    EXPECT_EQ(Preferences::pIconVersion, "before");
  }
}

// Only the newest InDesign's icons count: the shape in an older one changes nothing, and
// the newest's document icon, a link to a file elsewhere, comes in as that file's bytes.
TEST_P(IconSourceShapeTest, InAnOlderInDesignIsNotLookedAt) {
  const FolderItem older = apps.AddInDesign("18.5");
  const FolderItem newest = apps.AddInDesign("19.0.1");
  const FolderItem olderIcon = older.Child("Contents/Resources/ID_Document_Icon.icns");
  const QByteArray olderBytes = Read(olderIcon);
  ASSERT_TRUE(QFile::remove(olderIcon.NativePath()));
  GetParam().make(olderIcon.NativePath(), olderBytes);
  QTemporaryDir elsewhere;
  const QString newestIcon = newest.Child("Contents/Resources/ID_Document_Icon.icns").NativePath();
  ASSERT_TRUE(QFile::rename(newestIcon, elsewhere.filePath("icon.icns")));
  ASSERT_TRUE(QFile::link(elsewhere.filePath("icon.icns"), newestIcon));

  Import();

  EXPECT_EQ(ShownTexts(), QStringList{kNotice});
  ExpectCopiedFrom(newest, TestWorld::IconFileNames());
  ExpectNoLinkInTheBundle();
  EXPECT_EQ(Preferences::pIconVersion, "19.0.1");
}

INSTANTIATE_TEST_SUITE_P(Shapes, IconSourceShapeTest, testing::ValuesIn(FileShapes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IconImportTest, FolderInTheWayFallsBackToTheScriptAndReportsItsFailure) {
  const FolderItem newest = apps.AddInDesign("19.0.1");
  // The document icon's place is taken by a folder that cannot simply be deleted.
  const FolderItem blocked = bundle.Resources().Child("ID_Document_Icon.icns");
  ASSERT_TRUE(QDir().mkpath(blocked.Child("inside").NativePath()));

  Import();

  // The other three copies are still made; the script cannot run here, so its result
  // is not empty and the import fails.
  ExpectCopiedFrom(newest, {"ID_Book_Icon.icns", "ID_Library_CC_Icon.icns", "ID_Stationary_Icon.icns"});
  EXPECT_TRUE(blocked.IsFolder());
  EXPECT_EQ(ShownTexts(), (QStringList{kNotice, kFailure}));
  ASSERT_EQ(answerer.Shown().size(), 2);
  EXPECT_EQ(answerer.Shown().at(1).InformativeText,
            "Please put Vorn Id.app in the place where write permission is given.");
  EXPECT_EQ(answerer.Shown().at(1).ButtonTexts, QStringList{"OK"});
  EXPECT_EQ(Preferences::pIconVersion, "before");
}

TEST_F(IconImportTest, LinksInTheWayAreReplacedAndNeverWrittenThrough) {
  const FolderItem newest = apps.AddInDesign("19.0.1");
  QTemporaryDir outside;
  const QString precious = outside.filePath("precious.icns");
  QFile file(precious);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not ours");
  file.close();
  // One link to a file elsewhere, one to a place where nothing is yet.
  ASSERT_TRUE(QFile::link(precious, bundle.Resources().Child("ID_Document_Icon.icns").NativePath()));
  ASSERT_TRUE(
      QFile::link(outside.filePath("nothing.icns"), bundle.Resources().Child("ID_Book_Icon.icns").NativePath()));

  Import();

  ExpectCopiedFrom(newest, TestWorld::IconFileNames());
  for (const QString& name : TestWorld::IconFileNames())
    EXPECT_FALSE(bundle.Resources().Child(name).IsSymLink()) << name.toStdString();
  EXPECT_EQ(Read(FolderItem(precious)), "not ours");
  EXPECT_FALSE(QFileInfo::exists(outside.filePath("nothing.icns")));
  EXPECT_EQ(Preferences::pIconVersion, "19.0.1");
}

// Root ignores permission bits: this runs as an unprivileged user.
TEST_F(IconImportTest, UnprivilegedReadOnlyBundleFallsBackToTheScriptAndReportsItsFailure) {
  apps.AddInDesign("19.0.1");
  ASSERT_TRUE(QFile::setPermissions(bundle.Resources().NativePath(), QFile::ReadOwner | QFile::ExeOwner));
  Import();
  QFile::setPermissions(bundle.Resources().NativePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(ShownTexts(), (QStringList{kNotice, kFailure}));
  for (const QString& name : TestWorld::IconFileNames()) EXPECT_FALSE(bundle.Resources().Child(name).Exists());
  EXPECT_EQ(Preferences::pIconVersion, "before");
}

}  // namespace

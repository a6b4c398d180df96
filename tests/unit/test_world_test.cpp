// The test world itself: the fake InDesign must report exactly what it was given and
// end (or refuse to end) as the tests rely on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/fixtures/header_builder.h"
#include "tests/fixtures/test_world.h"
#include "tests/support/bundle_copy.h"

namespace {

TEST(TestWorldTest, FakeInDesignLogsEachStartAsOneLineOfItsArgumentsIntact) {
  TestWorld::FakeApplications apps;
  const FolderItem bundle = apps.AddInDesign("19.0.1");
  EXPECT_EQ(bundle.Name(), "Adobe InDesign 2024.app");
  EXPECT_EQ(bundle.Parent().Name(), "Adobe InDesign 2024");
  const QStringList hostile{
      "/tmp/a b.indd", "quote\"back\\slash", "line\nbreak", QString::fromUtf8("日本語の書類.indd"), "", "-n"};
  apps.Launch(bundle, hostile);
  apps.Launch(bundle, {"second"});
  const QList<QStringList> log = TestWorld::LaunchLog(bundle);
  ASSERT_EQ(log.size(), 2);
  EXPECT_EQ(log[0], hostile);
  EXPECT_EQ(log[1], QStringList{"second"});
}

TEST(TestWorldTest, QuitEndsTheFakeUnlessItIgnoresQuitThenKillEndsIt) {
  TestWorld::FakeApplications apps;
  const pid_t normal = apps.Launch(apps.AddInDesign("18.5"));
  TestWorld::BundleSpec stubborn = TestWorld::StandardSpec("19.0");
  stubborn.ignoreQuit = true;
  const pid_t deaf = apps.Launch(apps.AddBundle(stubborn));
  EXPECT_TRUE(apps.Quit(normal));
  EXPECT_FALSE(apps.IsRunning(normal));
  EXPECT_FALSE(apps.Quit(deaf, 300));
  EXPECT_TRUE(apps.IsRunning(deaf));
  apps.Kill(deaf);
  EXPECT_FALSE(apps.IsRunning(deaf));
}

TEST(TestWorldTest, BundleCarriesItsPlistIconsAndExecutable) {
  TestWorld::FakeApplications apps;
  TestWorld::BundleSpec spec = TestWorld::StandardSpec("7.5.3");
  EXPECT_EQ(spec.name, "Adobe InDesign CS5.5.app");
  const FolderItem bundle = apps.AddBundle(spec);
  for (const QString& icon : TestWorld::IconFileNames())
    EXPECT_TRUE(QFile::exists(bundle.NativePath() + "/Contents/Resources/" + icon)) << icon.toStdString();
  EXPECT_TRUE(QFileInfo(bundle.NativePath() + "/Contents/MacOS/Adobe InDesign").isExecutable());
}

// A developer's run of the built application imports InDesign's icons into the built
// bundle; the tests' copies must not carry them, or every import test meets them.
TEST(TestWorldTest, BundleCopyLeavesIconsThatARunImportedBehind) {
  QTemporaryDir used, copied;
  const FolderItem bundle = BundleCopy::CopyBuiltBundle(FolderItem(used.path()));
  ASSERT_FALSE(bundle.IsNil());
  const QString resources = "/Contents/Resources/";
  for (const QString& icon : TestWorld::IconFileNames()) {
    QFile file(bundle.NativePath() + resources + icon);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const FolderItem copy = BundleCopy::CopyBundle(bundle, FolderItem(copied.path()));
  ASSERT_FALSE(copy.IsNil());
  QStringList built = QDir(bundle.NativePath() + resources).entryList(QDir::Files);
  for (const QString& icon : TestWorld::IconFileNames()) built.removeOne(icon);
  ASSERT_FALSE(built.isEmpty());  // the translations
  EXPECT_EQ(QDir(copy.NativePath() + resources).entryList(QDir::Files), built);
  EXPECT_TRUE(QFileInfo(copy.NativePath() + "/Contents/MacOS/Vorn Id").isExecutable());
}

TEST(TestWorldTest, HeaderHasTagFieldsAndPaddingAtTheirPlaces) {
  const QByteArray h = HeaderBuilder::Header(HeaderBuilder::Kind::Document, HeaderBuilder::Order::Big, 15, 1);
  EXPECT_EQ(h.size(), 48);
  EXPECT_EQ(h.toHex().left(32 + 16 + 26),
            "000102030405060708090a0b0c0d0e0f444f43554d454e54"
            "0200000f700000000f00000001");
}

}  // namespace

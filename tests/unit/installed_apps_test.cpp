// Discovery of installed InDesigns and of running ones, on the fake Applications folder
// with real processes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "inspection/indesign.h"
#include "platform/exceptions.h"
#include "platform/process_list.h"
#include "tests/fixtures/costly_plists.h"
#include "tests/fixtures/test_world.h"

namespace {

QStringList Names(const QList<FolderItem>& items) {
  QStringList names;
  for (const FolderItem& i : items) names << i.Name();
  return names;
}

class InstalledAppsTest : public testing::Test {
 protected:
  void SetUp() override { apps.UseAsApplicationsFolder(); }
  void TearDown() override {
    InDesign::InstalledApps.clear();
    InDesign::InstalledAppsIncludeBeta.clear();
    InDesign::BootingAppNames.clear();
  }
  TestWorld::FakeApplications apps;
};

TEST_F(InstalledAppsTest, FindsOnlyBundlesOneFolderDownWithAVersion) {
  apps.AddInDesign("20.0");
  apps.AddInDesign("8.0.2");
  apps.AddInDesign("19.0", " Beta");
  apps.AddInDesign("19.5", " Prerelease");

  auto place = [&](const QString& folder, const QString& name, const QString& version) {
    TestWorld::BundleSpec s = TestWorld::StandardSpec(version);
    s.folder = folder;
    s.name = name;
    return s;
  };
  apps.AddBundle(place("", "Adobe InDesign 2022.app", "17.0"));                            // misplaced
  apps.AddBundle(place("Adobe InDesign 2021/Nested", "Adobe InDesign 2021.app", "16.0"));  // too deep
  apps.AddBundle(place("Adobe InDesign", "Adobe InDesign 2.app", "2.0"));                  // no blank
  apps.AddBundle(place("adobe indesign 2020", "ADOBE INDESIGN 2020.APP", "15.0"));         // letter case
  apps.AddBundle(place("Adobe InDesign 2019", "Adobe InDesign 2019", "14.0"));             // no .app
  apps.AddBundle(place("Other", "Adobe InDesign 2018.app", "13.0"));
  TestWorld::BundleSpec build = place("Adobe InDesign 2023", "Adobe InDesign 2023.app", " 18.5.0.57 ");
  build.versionKey = TestWorld::VersionKey::ProductBuild;
  apps.AddBundle(build);
  TestWorld::BundleSpec number = place("Adobe InDesign 2017", "Adobe InDesign 2017.app", "12");
  number.versionAsNumber = true;
  apps.AddBundle(number);
  TestWorld::BundleSpec none = place("Adobe InDesign CC", "Adobe InDesign CC.app", "9.0");
  none.versionKey = TestWorld::VersionKey::None;
  apps.AddBundle(none);
  TestWorld::BundleSpec broken = place("Adobe InDesign CS6", "Adobe InDesign CS6 broken.app", "");
  broken.rawInfoPlist = QByteArray("<?xml version=\"1.0\"?><plist><dict><key>CFBundleShortVersionString");
  apps.AddBundle(broken);
  // links are not followed, neither to a folder nor to a bundle
  TestWorld::FakeApplications elsewhere;
  const FolderItem linked = elsewhere.AddInDesign("16.0");
  apps.AddSymLink("Adobe InDesign 2021 link", linked.Parent().NativePath());
  apps.AddSymLink("Adobe InDesign 2025/Adobe InDesign Link.app", linked.NativePath());

  InDesign::GetInstalledApps();
  EXPECT_EQ(Names(InDesign::InstalledApps).join(" | ").toStdString(),
            "Adobe InDesign CS6.app | ADOBE INDESIGN 2020.APP | Adobe InDesign 2023.app | Adobe InDesign 2025.app");
  EXPECT_EQ(Names(InDesign::InstalledAppsIncludeBeta).join(" | ").toStdString(),
            "Adobe InDesign CS6.app | ADOBE INDESIGN 2020.APP | Adobe InDesign 2023.app | "
            "Adobe InDesign 2024 Beta.app | Adobe InDesign 2024 Prerelease.app | Adobe InDesign 2025.app");
  EXPECT_EQ(InDesign::AppVersion(InDesign::InstalledApps[2]), "18.5.0.57");
}

// A version text longer than any real one, from a list within the bounds, is no version:
// the bundle is not installed unless its build gives one.
TEST_F(InstalledAppsTest, AVersionTextLongerThanAnyRealOneCountsAsNoVersion) {
  apps.AddInDesign("19.0");
  // "21.0" and 25,700 dots through 100 references to one string; read in full, or cut
  // at the bound, it would pass for version 21.
  TestWorld::BundleSpec shared = TestWorld::StandardSpec("21.0");
  shared.rawInfoPlist = CostlyPlists::BinarySharedVersionText(100, 256);
  apps.AddBundle(shared);
  TestWorld::BundleSpec written = TestWorld::StandardSpec("23.0");
  written.rawInfoPlist = CostlyPlists::LongVersionText(2000);
  apps.AddBundle(written);
  TestWorld::BundleSpec withBuild = TestWorld::StandardSpec("22.0");
  withBuild.version = QString(2000, '.');
  withBuild.extraKeys = {{"Adobe Product Build", "22.0.1.57"}};
  apps.AddBundle(withBuild);

  InDesign::GetInstalledApps();
  EXPECT_EQ(Names(InDesign::InstalledAppsIncludeBeta).join(" | ").toStdString(),
            "Adobe InDesign 2024.app | Adobe InDesign 2027.app");
  EXPECT_EQ(InDesign::AppVersion(InDesign::InstalledApps.last()), "22.0.1.57");
}

TEST_F(InstalledAppsTest, RebuildingEmptiesTheListsFirst) {
  apps.AddInDesign("19.0");
  InDesign::GetInstalledApps();
  InDesign::GetInstalledApps();
  EXPECT_EQ(InDesign::InstalledApps.size(), 1);
  QDir(apps.Path() + "/Adobe InDesign 2024").removeRecursively();
  InDesign::GetInstalledApps();
  EXPECT_TRUE(InDesign::InstalledApps.isEmpty());
  EXPECT_TRUE(InDesign::InstalledAppsIncludeBeta.isEmpty());
}

TEST_F(InstalledAppsTest, RunningListNamesEachRunningInDesignProcess) {
  const FolderItem v19 = apps.AddInDesign("19.0");
  const FolderItem v20 = apps.AddInDesign("20.0");
  const FolderItem v18 = apps.AddInDesign("18.0");
  TestWorld::BundleSpec other = TestWorld::StandardSpec("17.0");
  other.bundleIdentifier = "com.example.NotInDesign";
  const FolderItem foreign = apps.AddBundle(other);

  InDesign::GetBootingAppNames();
  EXPECT_TRUE(InDesign::BootingAppNames.isEmpty());
  EXPECT_FALSE(InDesign::IsBootedDiffApp(v19));
  EXPECT_FALSE(InDesign::IsBootedDiffApp(v20));

  apps.Launch(v19, {"a.indd"});
  const pid_t second = apps.Launch(v19);
  apps.Launch(foreign);
  InDesign::GetBootingAppNames();
  EXPECT_EQ(InDesign::BootingAppNames, (QStringList{"Adobe InDesign 2024.app", "Adobe InDesign 2024.app"}));
  EXPECT_FALSE(InDesign::IsBootedDiffApp(v19));
  EXPECT_TRUE(InDesign::IsBootedDiffApp(v20));
  EXPECT_TRUE(InDesign::IsBootedDiffApp(v18));

  apps.Quit(second);
  const pid_t third = apps.Launch(v20);
  InDesign::GetBootingAppNames();
  EXPECT_EQ(InDesign::BootingAppNames.size(), 2);
  EXPECT_TRUE(InDesign::BootingAppNames.contains("Adobe InDesign 2025.app"));
  apps.KillAll();
  (void)third;
  InDesign::GetBootingAppNames();
  EXPECT_TRUE(InDesign::BootingAppNames.isEmpty());
  EXPECT_THROW(InDesign::IsBootedDiffApp(FolderItem()), NilObjectException);
  EXPECT_THROW(InDesign::AppVersion(FolderItem()), NilObjectException);
}

TEST_F(InstalledAppsTest, ProcessListGivesPathAndBundleIdentifierOrNone) {
  TestWorld::BundleSpec noPlist = TestWorld::StandardSpec("19.0");
  noPlist.noInfoPlist = true;
  const FolderItem bare = apps.AddBundle(noPlist);
  const FolderItem binary = apps.AddBundle([] {
    auto s = TestWorld::StandardSpec("20.0");
    s.binaryPlist = true;
    return s;
  }());
  const pid_t barePid = apps.Launch(bare);
  const pid_t binaryPid = apps.Launch(binary);
  QString bareId = "unset", binaryId = "unset", bareExe;
  for (const ProcessList::Process& p : ProcessList::Running()) {
    if (p.Pid == barePid) bareId = p.BundleID, bareExe = p.Path;
    if (p.Pid == binaryPid) binaryId = p.BundleID;
  }
  EXPECT_EQ(bareId, "");
  EXPECT_EQ(bareExe, bare.NativePath() + "/Contents/MacOS/Adobe InDesign");
  EXPECT_EQ(binaryId, "com.adobe.InDesign");
  // The test process itself lies in no bundle.
  EXPECT_EQ(ProcessList::BundleIdentifierOfExecutable("/usr/bin/env"), "");
}

// Test worlds run side by side: each sees the InDesigns running inside it only.
TEST_F(InstalledAppsTest, AWorldSeesOnlyTheProcessesRunningInsideIt) {
  const pid_t own = apps.Launch(apps.AddInDesign("19.0"));
  TestWorld::FakeApplications other;
  const pid_t foreign = other.Launch(other.AddInDesign("20.0"));
  QTemporaryDir links;
  const QString link = links.path() + "/Applications";
  ASSERT_TRUE(QFile::link(apps.Path(), link));

  struct Case {
    const char* name;
    std::optional<QString> folder;  // VORNID_APPLICATIONS_DIR; unset when none
    bool seesOwn, seesForeign;
  };
  const Case cases[] = {
      {"its own folder", apps.Path(), true, false},
      {"its own folder with a trailing slash", apps.Path() + "/", true, false},
      {"its own folder through a link", link, true, false},
      {"a folder that does not exist", links.path() + "/missing", false, false},
      {"no world: the whole machine", std::nullopt, true, true},
  };
  for (const Case& c : cases) {
    if (c.folder)
      qputenv("VORNID_APPLICATIONS_DIR", c.folder->toLocal8Bit());
    else
      qunsetenv("VORNID_APPLICATIONS_DIR");
    bool seesOwn = false, seesForeign = false;
    for (const ProcessList::Process& p : ProcessList::Running()) {
      seesOwn = seesOwn || p.Pid == own;
      seesForeign = seesForeign || p.Pid == foreign;
    }
    EXPECT_EQ(seesOwn, c.seesOwn) << c.name;
    EXPECT_EQ(seesForeign, c.seesForeign) << c.name;
  }

  apps.UseAsApplicationsFolder();
  InDesign::GetBootingAppNames();
  EXPECT_EQ(InDesign::BootingAppNames, QStringList{"Adobe InDesign 2024.app"});
}

}  // namespace

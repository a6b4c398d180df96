#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <optional>

#include "app/app.h"
#include "app/event_loop.h"
#include "app/localized.h"
#include "app/preferences.h"
#include "inspection/indesign.h"
#include "platform/exceptions.h"
#include "platform/keyboard.h"
#include "tests/fixtures/test_world.h"
#include "tests/support/bundle_copy.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/scoped_home.h"
#include "ui/cocoa_menu.h"
#include "ui/menu_item.h"

namespace {

class StartUpTest : public testing::Test {
 protected:
  void SetUp() override {
    qputenv("VORNID_PRODUCT_VERSION", "10.15");
    Keyboard::SetSource([] { return Qt::KeyboardModifiers(); });
    Preferences::Prefs.reset();
    apps.UseAsApplicationsFolder();
    AppAbout()->SetText("unchanged");
  }
  void TearDown() override {
    qunsetenv("VORNID_PRODUCT_VERSION");
    Keyboard::SetSource({});
    LocalizedTexts::SetCurrentLanguage("en");
    if (EventLoop::IsQuitting()) EventLoop::ResetQuitForTests();
  }
  void Seed(const QJsonObject& settings) {
    QDir().mkpath(home.ApplicationSupport() + "/Vorn Id");
    QFile file(home.ApplicationSupport() + "/Vorn Id/Vorn Id.pref");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(settings).toJson());
  }
  // Event_Open; true when it asked for the quit.
  bool Open() {
    try {
      App::instance()->Event_Open();
    } catch (const QuitRequested&) {
      return true;
    }
    return false;
  }

  ScopedHome home;
  TestWorld::FakeApplications apps;
  ScopedBundleCopy bundle;
  ModalAnswerer answerer;
};

struct VersionCase {
  const char* name;
  const char* productVersion;
  bool passes;
};

class SystemVersionTest : public StartUpTest, public testing::WithParamInterface<VersionCase> {};

TEST_P(SystemVersionTest, OlderThanCatalinaIsToldAndQuitsBeforeAnythingElse) {
  const VersionCase& c = GetParam();
  qputenv("VORNID_PRODUCT_VERSION", c.productVersion);
  answerer.Press("Quit Vorn Id");
  const bool quit = Open();
  EXPECT_EQ(quit, !c.passes);
  if (c.passes) {
    EXPECT_TRUE(answerer.Shown().isEmpty());
    EXPECT_EQ(AppAbout()->Text(), "About Vorn Id");
    ASSERT_NE(App::instance()->t(), nullptr);
    EXPECT_EQ(App::instance()->t()->interval(), 1);
    EXPECT_FALSE(App::instance()->t()->isActive());
    EXPECT_NE(Preferences::Prefs, nullptr);
  } else {
    ASSERT_EQ(answerer.Shown().size(), 1);
    EXPECT_EQ(answerer.Shown().first().Text, "The system requirement for Vorn Id is macOS Catalina 10.15 or later.");
    EXPECT_EQ(answerer.Shown().first().InformativeText, "Quit Vorn Id as this system does not meet the requirements.");
    EXPECT_EQ(answerer.Shown().first().ButtonTexts, QStringList{"Quit Vorn Id"});
    EXPECT_FALSE(answerer.Shown().first().HasParent);
    // Nothing later ran: no menu text, no settings.
    EXPECT_EQ(AppAbout()->Text(), "unchanged");
    EXPECT_EQ(Preferences::Prefs, nullptr);
    EXPECT_FALSE(QFileInfo::exists(home.ApplicationSupport() + "/Vorn Id"));
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, SystemVersionTest,
                         testing::Values(VersionCase{"Mojave", "10.14.6", false},
                                         VersionCase{"Catalina", "10.15", true},
                                         VersionCase{"CatalinaPatch", "10.15.7", true},
                                         VersionCase{"BigSur", "11.0", true},
                                         VersionCase{"Unreadable", "unknown", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, AboutItemPutsTheNameFirstInJapanese) {
  Seed({{"NonReleaseVersion", 78}});
  LocalizedTexts::SetCurrentLanguage("ja");
  EXPECT_FALSE(Open());
  EXPECT_EQ(AppAbout()->Text(), QString::fromUtf8("Vorn Id について"));
}

TEST_F(StartUpTest, JsonArrayEndsTheStartInTheFatalAlert) {
  Seed({});
  QFile file(home.ApplicationSupport() + "/Vorn Id/Vorn Id.pref");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("[]");
  file.close();
  answerer.Press("Quit Vorn Id");
  EXPECT_TRUE(Open());
  ASSERT_EQ(answerer.Shown().size(), 1);
  EXPECT_EQ(answerer.Shown().first().InformativeText, "Quit Vorn Id. (1)");
}

// When the start-up imports the icons: the notice shows that the import ran.
struct ImportCase {
  const char* name;
  std::optional<QJsonObject> settings;  // nothing: first start, no file
  QStringList installed;                // versions; a " Beta" suffix makes a beta
  bool imports;
};

class IconImportDecisionTest : public StartUpTest, public testing::WithParamInterface<ImportCase> {};

TEST_P(IconImportDecisionTest, ImportsOnANewBuildOrANewNewestInDesign) {
  const ImportCase& c = GetParam();
  if (c.settings) Seed(*c.settings);
  for (const QString& version : c.installed) {
    if (version.endsWith(" Beta"))
      apps.AddInDesign(version.chopped(5), " Beta");
    else
      apps.AddInDesign(version);
  }
  answerer.Press("OK");
  EXPECT_FALSE(Open());
  EXPECT_EQ(!answerer.Shown().isEmpty(), c.imports);
  if (c.imports) {
    EXPECT_EQ(Preferences::pIconVersion, InDesign::AppVersion(InDesign::InstalledApps.last()));
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, IconImportDecisionTest,
                         testing::Values(ImportCase{"FirstStart", std::nullopt, {"18.0", "19.0.1"}, true},
                                         ImportCase{"FirstStartOfThisBuild",
                                                    QJsonObject{{"NonReleaseVersion", 77}, {"IconVersion", "19.0.1"}},
                                                    {"19.0.1"},
                                                    true},
                                         ImportCase{"SameBuildSameNewest",
                                                    QJsonObject{{"NonReleaseVersion", 78}, {"IconVersion", "19.0.1"}},
                                                    {"18.0", "19.0.1"},
                                                    false},
                                         ImportCase{"SameBuildNewerInDesign",
                                                    QJsonObject{{"NonReleaseVersion", 78}, {"IconVersion", "18.0"}},
                                                    {"18.0", "19.0.1"},
                                                    true},
                                         ImportCase{"SameBuildOlderNewest",
                                                    QJsonObject{{"NonReleaseVersion", 78}, {"IconVersion", "19.0.1"}},
                                                    {"18.0"},
                                                    true},
                                         ImportCase{"SameBuildNewerBetaOnly",
                                                    QJsonObject{{"NonReleaseVersion", 78}, {"IconVersion", "19.0.1"}},
                                                    {"19.0.1", "20.0 Beta"},
                                                    false},
                                         ImportCase{"SameBuildNoReleaseInDesign",
                                                    QJsonObject{{"NonReleaseVersion", 78}, {"IconVersion", "19.0.1"}},
                                                    {"20.0 Beta"},
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the Window menu follows the front window ----

TEST_F(StartUpTest, WindowMenuFollowsTheFrontWindow) {
  WindowMinimize()->SetEnabled(false);
  WindowZoom()->SetEnabled(true);
  WindowBringAlltoFront()->SetEnabled(false);
  App::instance()->Event_EnableMenuItems();  // no window: nothing changes
  EXPECT_FALSE(WindowMinimize()->Enabled());
  EXPECT_TRUE(WindowZoom()->Enabled());
  EXPECT_FALSE(WindowBringAlltoFront()->Enabled());

  QWidget fixed(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  fixed.setFixedSize(200, 100);
  fixed.show();
  fixed.activateWindow();
  QApplication::setActiveWindow(&fixed);
  App::instance()->Event_EnableMenuItems();
  EXPECT_FALSE(WindowMinimize()->Enabled());
  EXPECT_FALSE(WindowZoom()->Enabled());
  EXPECT_TRUE(WindowBringAlltoFront()->Enabled());
  fixed.close();

  QWidget resizable(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
  resizable.resize(200, 100);
  resizable.show();
  QApplication::setActiveWindow(&resizable);
  App::instance()->Event_EnableMenuItems();
  EXPECT_TRUE(WindowMinimize()->Enabled());
  EXPECT_TRUE(WindowZoom()->Enabled());
}

TEST_F(StartUpTest, AboutShowsTheNameAndVersion) {
  int width = 0, titleWidth = 0;
  answerer.Act([&](QDialog* dialog) {
    width = dialog->width();
    titleWidth = QFontMetrics(dialog->font()).horizontalAdvance(dialog->windowTitle());
    dialog->accept();
  });
  EXPECT_TRUE(App::instance()->_AppAbout_Action());
  ASSERT_EQ(answerer.Shown().size(), 1);
  EXPECT_EQ(answerer.Shown().first().Title, "About Vorn Id");
  EXPECT_TRUE(answerer.Shown().first().Text.contains("Vorn Id"));
  EXPECT_TRUE(answerer.Shown().first().Text.contains("2.4.1"));
  // Room for the title between the title bar's buttons, which a window manager elides
  // ("Ab...Id") in a box only as wide as its texts.
  EXPECT_GE(width, 2 * titleWidth) << "title " << titleWidth << " px";
}

}  // namespace

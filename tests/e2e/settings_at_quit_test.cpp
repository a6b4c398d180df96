#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/fixtures/test_world.h"
#include "tests/support/user_run.h"

namespace {

// Runs the built application as the Finder would hand it a file, in a temporary home,
// and reads the settings file it leaves behind.
class SettingsAtQuitTest : public testing::Test {
 protected:
  QString SettingsFile() const { return home.path() + "/data/Vorn Id/Vorn Id.pref"; }

  void Seed(const QJsonObject& settings) {
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(settings).toJson());
  }

  // Starts the application with a document that is not InDesign's: the batch stays
  // empty and the drop timer's action quits the run. Returns the exit code.
  int Run() {
    QFile document(home.path() + "/notes.txt");
    EXPECT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VORNID_APPLICATIONS_DIR", apps.Path());
    env.insert("VORNID_PRODUCT_VERSION", "10.15.7");
    const std::unique_ptr<QProcess> app = UserRun::Start({document.fileName()}, env);
    if (!app) {
      ADD_FAILURE() << "the application did not start";
      return -1;
    }
    return UserRun::Finish(*app);
  }

  QJsonObject Saved() const {
    QFile file(SettingsFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
  }

  QTemporaryDir home;
  TestWorld::FakeApplications apps;
};

TEST_F(SettingsAtQuitTest, FirstStartWritesTheFiveSettingsAtQuit) {
  ASSERT_FALSE(QFileInfo::exists(SettingsFile()));
  EXPECT_EQ(Run(), 0);
  const QJsonObject saved = Saved();
  EXPECT_EQ(saved, (QJsonObject{{"AllowOpenHigherVersion", false},
                                {"AllowQuitButtonActiveted", false},
                                {"NonReleaseVersion", 78},
                                {"IconVersion", ""},
                                {"IsAlwaysShowNotification", false}}));
}

TEST_F(SettingsAtQuitTest, StoredSettingsAndUnknownMembersSurviveARun) {
  apps.AddInDesign("19.0.1");
  // The icons of this InDesign were imported by this build already: no notice is due.
  Seed({{"AllowOpenHigherVersion", true},
        {"AllowQuitButtonActiveted", true},
        {"NonReleaseVersion", 78},
        {"IconVersion", "19.0.1"},
        {"IsAlwaysShowNotification", true},
        {"HandAdded", QJsonArray{1, "two"}}});
  EXPECT_EQ(Run(), 0);
  const QJsonObject saved = Saved();
  EXPECT_EQ(saved.value("AllowOpenHigherVersion"), true);
  EXPECT_EQ(saved.value("AllowQuitButtonActiveted"), true);
  EXPECT_EQ(saved.value("IsAlwaysShowNotification"), true);
  EXPECT_EQ(saved.value("IconVersion"), "19.0.1");
  EXPECT_EQ(saved.value("NonReleaseVersion").toInteger(), 78);
  EXPECT_EQ(saved.value("HandAdded"), (QJsonArray{1, "two"}));
}

// A user's member nested 600 deep: pretty-printed, its indentation alone would outgrow
// what the next start reads, and that start would fall back to the defaults. A save
// that refused the text would leave the settings as they were, as if kept: the file's
// time, set back a day before each run, tells that the run wrote it.
TEST_F(SettingsAtQuitTest, DeeplyNestedMemberKeepsEverySettingOverTwoRuns) {
  apps.AddInDesign("19.0.1");
  QDir().mkpath(QFileInfo(SettingsFile()).path());
  QFile file(SettingsFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"AllowOpenHigherVersion": true, "AllowQuitButtonActiveted": true, "NonReleaseVersion": 78,
                 "IconVersion": "19.0.1", "IsAlwaysShowNotification": true, "Nested": )" +
             QByteArray(600, '[') + QByteArray(600, ']') + "}");
  file.close();
  const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(dayAgo, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(Run(), 0);
    EXPECT_GT(QFileInfo(SettingsFile()).lastModified(), dayAgo.addSecs(3600)) << "the run did not save the settings";
    EXPECT_LE(QFileInfo(SettingsFile()).size(), 1024 * 1024);
    const QJsonObject saved = Saved();
    EXPECT_EQ(saved.value("AllowOpenHigherVersion"), true);
    EXPECT_EQ(saved.value("AllowQuitButtonActiveted"), true);
    EXPECT_EQ(saved.value("IsAlwaysShowNotification"), true);
    EXPECT_EQ(saved.value("IconVersion"), "19.0.1");
    EXPECT_TRUE(saved.value("Nested").isArray());
  }
}

TEST_F(SettingsAtQuitTest, OlderBuildNumberIsReplacedByTheRunningBuild) {
  // No InDesign installed: the new build's import ends silently.
  Seed({{"NonReleaseVersion", 5}, {"IconVersion", "18.0"}});
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Saved().value("NonReleaseVersion").toInteger(), 78);
  EXPECT_EQ(Saved().value("IconVersion"), "18.0");
}

}  // namespace

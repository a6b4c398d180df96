#include "tests/support/user_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "tests/fixtures/header_builder.h"
#include "tests/support/bundle_copy.h"
#include "tests/support/test_app.h"
#include "tests/support/world_processes.h"

UserRun::UserRun() : mApps(mRoot.path() + "/Applications") { QDir().mkpath(DocumentsPath()); }

UserRun::~UserRun() { WorldProcesses::EndAllUnder(mApps.Path()); }

FolderItem UserRun::Document(const QString& name, int major, int minor, const QString& folder) {
  const QString dir = folder.isEmpty() ? DocumentsPath() : DocumentsPath() + "/" + folder;
  QDir().mkpath(dir);
  const HeaderBuilder::Kind kind = name.endsWith(".indb")   ? HeaderBuilder::Kind::Book
                                   : name.endsWith(".indl") ? HeaderBuilder::Kind::Library
                                                            : HeaderBuilder::Kind::Document;
  return HeaderBuilder::WriteDocument(
      dir, name,
      HeaderBuilder::Header(kind, HeaderBuilder::Order::Big, static_cast<uint32_t>(major),
                            static_cast<uint32_t>(minor)));
}

QString UserRun::File(const QString& name, const QByteArray& contents) {
  QFile file(DocumentsPath() + "/" + name);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
  return file.fileName();
}

void UserRun::SeedSettings(const QString& newestVersion, bool alwaysShowNotification) {
  QDir().mkpath(QFileInfo(SettingsPath()).path());
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QJsonDocument(QJsonObject{{"AllowOpenHigherVersion", false},
                                       {"AllowQuitButtonActiveted", false},
                                       {"IconVersion", newestVersion},
                                       {"IsAlwaysShowNotification", alwaysShowNotification},
                                       {"NonReleaseVersion", 78}})
                 .toJson());
}

QJsonObject UserRun::Settings() const {
  QFile file(SettingsPath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

QProcessEnvironment UserRun::Environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", mRoot.path() + "/home");
  env.insert("XDG_DATA_HOME", SupportPath());
  env.insert("VORNID_APPLICATIONS_DIR", mApps.Path());
  if (!env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
  return env;
}

FolderItem UserRun::UseBundleCopy() {
  const FolderItem into(mRoot.path() + "/bundle");
  QDir().mkpath(into.NativePath());
  const FolderItem copy = BundleCopy::CopyBuiltBundle(into);
  EXPECT_FALSE(copy.IsNil()) << "cannot copy the built bundle";
  mExecutable = copy.Child("Contents").Child("MacOS").Child(VORNID_APP_NAME).NativePath();
  return copy;
}

std::unique_ptr<QProcess> UserRun::Start(const QStringList& arguments, const QProcessEnvironment& environment,
                                         const QString& executable) {
  auto app = std::make_unique<QProcess>();
  app->setProcessEnvironment(environment);
  app->setProcessChannelMode(QProcess::ForwardedChannels);
  app->start(executable.isEmpty() ? TestApp::ExecutablePath() : executable, arguments);
  if (!app->waitForStarted(10000)) return nullptr;
  return app;
}

int UserRun::Finish(QProcess& app, int timeoutMs) {
  if (!app.waitForFinished(timeoutMs)) {
    app.kill();
    app.waitForFinished();
    ADD_FAILURE() << "Vorn Id " << app.arguments().join(' ').toStdString() << " did not end within " << timeoutMs / 1000
                  << " s (a window waiting for an answer?); killed it";
    return -1;
  }
  return app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
}

int UserRun::Run(const QStringList& arguments) {
  const std::unique_ptr<QProcess> app = StartHere(arguments, Environment());
  return app ? Finish(*app) : -1;
}

void UserRun::ExpectSettingsSaved(const QString& iconVersion, bool alwaysShowNotification) {
  const QJsonObject settings = Settings();
  EXPECT_EQ(settings.value("NonReleaseVersion").toInteger(), 78);
  EXPECT_EQ(settings.value("IconVersion").toString(), iconVersion);
  EXPECT_EQ(settings.value("IsAlwaysShowNotification").toBool(), alwaysShowNotification);
  EXPECT_EQ(settings.size(), 5);
}

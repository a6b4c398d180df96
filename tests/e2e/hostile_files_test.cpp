// The built application on a test world full of files that others control: the property
// lists that once crashed it or grew it past 20 GB (tests/fuzz/make-hostile-plists), a
// named pipe and a link to /dev/zero, as the Info.plist of installed bundles and of
// running programs, and a settings file that cannot be read. The run neither crashes nor
// hangs nor grows large, and a document beside them opens with its own version.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "tests/support/test_app.h"
#include "tests/support/user_run.h"

namespace {

// A run larger than this is no longer bounded by its inputs.
constexpr long kMaxResidentKiB = 300 * 1024;

struct SettingsCase {
  const char* name;
  std::function<void(const QString& settings, const QString& elsewhere)> make;
};

class HostileFilesTest : public testing::TestWithParam<SettingsCase> {
 protected:
  static void SetUpTestSuite() {
    sPlists = new QTemporaryDir;
    QProcess make;
    make.start(VORNID_SOURCE_DIR "/tests/fuzz/make-hostile-plists", {sPlists->path()});
    ASSERT_TRUE(make.waitForFinished(60000) && make.exitCode() == 0) << "the hostile property lists were not made";
  }
  static void TearDownTestSuite() {
    delete sPlists;
    sPlists = nullptr;
  }

  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // A bundle named name inside folder of the test world whose Info.plist is bytes, or
  // whatever place() puts there.
  FolderItem Bundle(const QString& folder, const QString& name, bool executable, const QByteArray& bytes,
                    const std::function<void(const QString&)>& place = {}) {
    TestWorld::BundleSpec spec = TestWorld::StandardSpec("19.0");
    spec.folder = folder;
    spec.name = name;
    spec.icons = false;
    spec.noExecutable = !executable;
    if (place)
      spec.noInfoPlist = true;
    else
      spec.rawInfoPlist = bytes;
    const FolderItem bundle = run.Apps().AddBundle(spec);
    if (place) place(bundle.NativePath() + "/Contents/Info.plist");
    return bundle;
  }

  static inline QTemporaryDir* sPlists = nullptr;
  UserRun run;
  QTemporaryDir elsewhere;
};

void MakeFifo(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }

TEST_P(HostileFilesTest, TheDocumentStillOpensWithItsOwnVersion) {
  // The one real InDesign; without icons no import is due whatever the settings say.
  TestWorld::BundleSpec real = TestWorld::StandardSpec("19.0");
  real.icons = false;
  const FolderItem v19 = run.Apps().AddBundle(real);

  const QStringList plists = QDir(sPlists->path()).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(plists.size(), 6);
  int n = 0;
  for (const QString& plist : plists) {
    ++n;
    const QByteArray bytes = Read(sPlists->path() + "/" + plist);
    Bundle(QString("Adobe InDesign Hostile %1").arg(n), QString("Adobe InDesign Hostile %1.app").arg(n), false, bytes);
    // A running program of the world whose bundle says it is an InDesign, if read.
    run.Apps().Launch(Bundle("Running", QString("Hostile %1.app").arg(n), true, bytes));
  }
  Bundle("Adobe InDesign Pipe", "Adobe InDesign Pipe.app", false, {}, MakeFifo);
  Bundle("Adobe InDesign Zero", "Adobe InDesign Zero.app", false, {},
         [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); });
  run.Apps().Launch(Bundle("Running", "Pipe.app", true, {}, MakeFifo));

  ASSERT_TRUE(QDir().mkpath(QFileInfo(run.SettingsPath()).path()));
  GetParam().make(run.SettingsPath(), elsewhere.path());
  const FolderItem doc = run.Document("Story.indd", 19);

  QProcess app;
  app.setProcessEnvironment(run.Environment());
  app.setProcessChannelMode(QProcess::ForwardedChannels);
  // Should the bounds give way, the run fails here instead of taking the machine's memory.
  app.setChildProcessModifier([] {
    const rlimit limit{4LL << 30, 4LL << 30};
    setrlimit(RLIMIT_AS, &limit);
  });
  app.start(TestApp::ExecutablePath(), {doc.NativePath()});
  ASSERT_TRUE(app.waitForStarted(10000));
  EXPECT_EQ(UserRun::Finish(app, 60000), 0) << "the application did not end by itself within 60 s";

  EXPECT_EQ(TestWorld::LaunchLog(v19), QList<QStringList>{{doc.NativePath()}});
  rusage usage{};
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, kMaxResidentKiB) << "KiB at the largest";
  // The settings were saved in place of what could not be read.
  EXPECT_TRUE(QFileInfo(run.SettingsPath()).isFile());
  EXPECT_FALSE(QFileInfo(run.SettingsPath()).isSymLink());
  EXPECT_EQ(run.Settings().value("NonReleaseVersion").toInteger(), 78);
}

INSTANTIATE_TEST_SUITE_P(Settings, HostileFilesTest,
                         testing::Values(SettingsCase{"NamedPipe", [](const QString& settings,
                                                                      const QString&) { MakeFifo(settings); }},
                                         // Saving through the link would replace the pipe it points to.
                                         SettingsCase{"LinkToANamedPipe",
                                                      [](const QString& settings, const QString& elsewhere) {
                                                        MakeFifo(elsewhere + "/pipe");
                                                        ASSERT_TRUE(QFile::link(elsewhere + "/pipe", settings));
                                                      }},
                                         SettingsCase{"SparseTwoGigabytes",
                                                      [](const QString& settings, const QString&) {
                                                        QFile file(settings);
                                                        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                                        ASSERT_TRUE(file.resize(2LL << 30));
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

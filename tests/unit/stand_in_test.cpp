// The bundle's stand-ins for open and osascript, run directly as the shell runs them,
// on fake InDesigns: what starts, what a running one receives, what is refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <vector>

#include "tests/fixtures/test_world.h"
#include "tests/support/qt_printers.h"
#include "tests/support/test_app.h"
#include "tests/support/world_processes.h"

namespace {

struct HelperRun {
  int exitCode = -1;  // -1: it crashed or did not end within 20 s
  QString standardError;
  long peakKiB = 0;  // its largest resident size
};

// Runs the helper as the shell runs it, and waits for it with wait4, which tells the
// memory it took.
HelperRun Helper(const QString& name, const QStringList& arguments, const QString& workingDirectory = QString()) {
  QList<QByteArray> words{QFile::encodeName(TestApp::BundleDir() + "/Contents/Helpers/" + name)};
  for (const QString& argument : arguments) words.append(argument.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const QByteArray folder = QFile::encodeName(workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory);
  int error[2];
  if (pipe2(error, O_CLOEXEC) != 0) return {};
  // Read without waiting: a process the helper started may hold the pipe open.
  fcntl(error[0], F_SETFL, O_NONBLOCK);
  const pid_t pid = fork();
  if (pid == 0) {
    // Should a helper give way to what it reads, the run fails here instead of taking
    // the machine's memory.
    const rlimit limit{1LL << 30, 1LL << 30};
    setrlimit(RLIMIT_AS, &limit);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(error[1], 2);
    if (chdir(folder.constData()) == 0) execv(argv[0], argv.data());
    _exit(127);
  }
  close(error[1]);
  if (pid < 0) {
    close(error[0]);
    return {};
  }
  QByteArray standardError;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int status = 0;
  rusage usage{};
  for (;;) {
    const pid_t ended = wait4(pid, &status, WNOHANG, &usage);
    if (ended == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      status = -1;
      break;
    }
    pollfd readable{error[0], POLLIN, 0};
    char buffer[4096];
    if (poll(&readable, 1, 10) > 0) {
      const ssize_t got = read(error[0], buffer, sizeof buffer);
      if (got > 0) standardError.append(buffer, got);
    }
  }
  for (char buffer[4096];;) {
    const ssize_t got = read(error[0], buffer, sizeof buffer);
    if (got <= 0) break;
    standardError.append(buffer, got);
  }
  close(error[0]);
  return {status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1, QString::fromLocal8Bit(standardError),
          usage.ru_maxrss};
}

// A helper larger than this has read more than any Info.plist of bounded size gives.
constexpr long kMaxHelperKiB = 64 * 1024;

// The chooser window's quit script, as the shell hands it over.
const QString kQuitScript = "on run {AppPath}\n\tquit application AppPath\n\tdelay 1\nend run";

class StandInTest : public testing::Test {
 protected:
  void TearDown() override { WorldProcesses::EndAllUnder(Apps.Path()); }

  FolderItem Document(const QString& name) { return Apps.AddFile("Documents/" + name, "x"); }
  std::vector<pid_t> Running(const FolderItem& bundle) { return WorldProcesses::Under(bundle.NativePath()); }

  TestWorld::FakeApplications Apps;
};

TEST_F(StandInTest, OpenStartsTheBundleWithAbsolutePathsAndReturnsOnceItHasThem) {
  for (const bool binary : {false, true}) {
    TestWorld::BundleSpec spec = TestWorld::StandardSpec(binary ? "19.0" : "18.0");
    spec.binaryPlist = binary;
    const FolderItem app = Apps.AddBundle(spec);
    const FolderItem first = Document("first one.indd");
    Document("second.indd");

    // Relative to the working folder, with a "." and a ".." on the way.
    const HelperRun run = Helper("open", {"-a", app.NativePath(), "./first one.indd", "../Documents/second.indd"},
                                 first.Parent().NativePath());
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // Read at once: open returned only after the start was logged.
    const QString documents = first.Parent().NativePath();
    EXPECT_EQ(TestWorld::LaunchLog(app),
              (QList<QStringList>{{documents + "/first one.indd", documents + "/second.indd"}}))
        << "plist binary: " << binary;
    EXPECT_EQ(Running(app).size(), 1u);
  }
}

TEST_F(StandInTest, ARunningInDesignReceivesTheDocumentsInsteadOfASecondStart) {
  const FolderItem app = Apps.AddInDesign("19.0");
  const FolderItem first = Document("a.indd");
  const FolderItem second = Document("b \"quoted\"\n.indd");
  ASSERT_EQ(Helper("open", {"-a", app.NativePath(), first.NativePath()}).exitCode, 0);
  const std::vector<pid_t> started = Running(app);
  ASSERT_EQ(started.size(), 1u);

  EXPECT_EQ(Helper("open", {"-a", app.NativePath(), second.NativePath()}).exitCode, 0);
  // Bringing the running one to the front starts nothing and hands nothing over.
  EXPECT_EQ(Helper("open", {app.NativePath()}).exitCode, 0);

  EXPECT_EQ(TestWorld::LaunchLog(app), (QList<QStringList>{{first.NativePath()}, {second.NativePath()}}));
  EXPECT_EQ(Running(app), started);
}

TEST_F(StandInTest, OpenWithoutDocumentsStartsABundleThatDoesNotRun) {
  const FolderItem app = Apps.AddInDesign("19.0");
  EXPECT_EQ(Helper("open", {app.NativePath()}).exitCode, 0);
  EXPECT_EQ(TestWorld::LaunchLog(app), (QList<QStringList>{QStringList()}));
  EXPECT_EQ(Running(app).size(), 1u);
}

TEST_F(StandInTest, WhatIsNoApplicationOrNoDocumentIsRefusedAndNothingStarts) {
  struct Row {
    const char* what;
    TestWorld::BundleSpec spec;
    bool missingDocument;
  };
  TestWorld::BundleSpec noPlist = TestWorld::StandardSpec("16.0");
  noPlist.noInfoPlist = true;
  TestWorld::BundleSpec brokenPlist = TestWorld::StandardSpec("17.0");
  brokenPlist.rawInfoPlist = QByteArray("<plist><dict><key>CFBundleExecutable</key>");
  TestWorld::BundleSpec escaping = TestWorld::StandardSpec("18.0");
  escaping.extraKeys["CFBundleExecutable"] = "../../../escape";
  TestWorld::BundleSpec noExecutable = TestWorld::StandardSpec("19.0");
  noExecutable.noExecutable = true;
  const Row rows[] = {
      {"no Info.plist", noPlist, false},
      {"a broken Info.plist", brokenPlist, false},
      {"an executable name with a slash", escaping, false},
      {"no executable", noExecutable, false},
      {"a missing document", TestWorld::StandardSpec("20.0"), true},
  };
  for (const Row& row : rows) {
    const FolderItem app = Apps.AddBundle(row.spec);
    const FolderItem document = row.missingDocument ? Apps.Folder().Child("gone.indd") : Document("here.indd");
    const HelperRun run = Helper("open", {"-a", app.NativePath(), document.NativePath()});
    EXPECT_EQ(run.exitCode, 1) << row.what;
    EXPECT_FALSE(run.standardError.isEmpty()) << row.what;
    EXPECT_TRUE(Running(app).empty()) << row.what;
  }
}

// The Info.plists that once crashed, hung or filled the memory of open, or got past the
// application's checks (tests/fuzz/make-hostile-plists; each names the fake InDesign as
// its executable): open refuses each without growing and starts nothing, and a standard
// bundle still opens.
TEST_F(StandInTest, OpenRefusesAHostileInfoPlistAndStartsNothing) {
  const QTemporaryDir plists;
  QProcess make;
  make.start(VORNID_SOURCE_DIR "/tests/fuzz/make-hostile-plists", {plists.path()});
  ASSERT_TRUE(make.waitForFinished(60000) && make.exitCode() == 0) << "the hostile property lists were not made";
  const QStringList names = QDir(plists.path()).entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty());
  int version = 10;
  for (const QString& name : names) {
    QFile plist(plists.path() + "/" + name);
    ASSERT_TRUE(plist.open(QIODevice::ReadOnly));
    TestWorld::BundleSpec spec = TestWorld::StandardSpec(QString::number(version++) + ".0");
    spec.rawInfoPlist = plist.readAll();
    const FolderItem app = Apps.AddBundle(spec);

    const HelperRun run = Helper("open", {"-a", app.NativePath(), Document(name + ".indd").NativePath()});
    EXPECT_EQ(run.exitCode, 1) << name.toStdString() << ": crashed, hung or started it; "
                               << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.contains("is not an application")) << name.toStdString();
    EXPECT_TRUE(Running(app).empty()) << name.toStdString();
    EXPECT_LT(run.peakKiB, kMaxHelperKiB) << name.toStdString() << ": KiB at the largest";
  }

  const FolderItem app = Apps.AddInDesign("19.0");
  const FolderItem document = Document("fine.indd");
  EXPECT_EQ(Helper("open", {"-a", app.NativePath(), document.NativePath()}).exitCode, 0);
  EXPECT_EQ(TestWorld::LaunchLog(app), QList<QStringList>{{document.NativePath()}});
}

TEST_F(StandInTest, TheQuitScriptEndsTheProcessesOfThatBundleOnly) {
  const FolderItem quit = Apps.AddInDesign("18.0");
  const FolderItem other = Apps.AddInDesign("19.0");
  Apps.Launch(quit);
  Apps.Launch(other);

  EXPECT_EQ(Helper("osascript", {"-e", kQuitScript, quit.NativePath()}).exitCode, 0);
  EXPECT_TRUE(Running(quit).empty());
  EXPECT_EQ(Running(other).size(), 1u);

  // Any other script is not understood and ends nothing.
  EXPECT_EQ(Helper("osascript", {"-e", "display dialog \"hi\"", other.NativePath()}).exitCode, 1);
  EXPECT_EQ(Running(other).size(), 1u);
}

}  // namespace

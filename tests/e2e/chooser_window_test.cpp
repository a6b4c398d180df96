// The built application on a real X display (an Xvfb of the test's own), driven by real
// key presses through xdotool, for the runs that need the chooser window. No window
// manager runs unless a test asks for one (openbox): the test gives a window the
// keyboard focus as a click would.
// Set VORNID_E2E_SHOTS to a folder to keep screenshots of the windows met on the way.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QMap>
#include <QMenuBar>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <memory>
#include <optional>

#include <signal.h>
#include <unistd.h>

#include "tests/support/scoped_sandbox.h"
#include "tests/support/user_run.h"
#include "tests/support/world_processes.h"
#include "ui/main_menu_bar.h"

namespace {

constexpr int kToolTimeoutMs = 10000;
constexpr int kWindowTimeoutMs = 20000;
// How long a window manager may take to frame and place a shown window.
constexpr int kFrameTimeoutMs = 5000;

// Runs a tool on the display; its output, or nothing when it failed or did not end in time.
std::optional<QString> RunOnDisplay(const QString& display, const QString& program, const QStringList& arguments) {
  QProcess tool;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  tool.setProcessEnvironment(env);
  tool.start(program, arguments);
  if (!tool.waitForFinished(kToolTimeoutMs)) {
    tool.kill();
    tool.waitForFinished();
    return std::nullopt;
  }
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return std::nullopt;
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Ends a process that the test started: politely first.
void EndProcess(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished();
  }
}

// An Xvfb server on a free display number, which it picks itself and reports when it
// accepts connections, with one screen of the given size; with openbox managing its
// windows (title bars and borders) when asked. Ended by the destructor.
class VirtualDisplay {
 public:
  enum class WindowManager { None, Openbox };

  explicit VirtualDisplay(const QSize& screen, WindowManager manager = WindowManager::None) {
    // A server that reported its number and then took no connection (seen once, with
    // every core busy) is replaced by a new one.
    for (int attempt = 0; attempt < 3; ++attempt) {
      mError.clear();
      if (StartServer(screen) && TakesConnections()) break;
      EndProcess(mServer);
    }
    if (mError.isEmpty() && manager == WindowManager::Openbox) StartOpenbox();
  }
  ~VirtualDisplay() {
    EndProcess(mManager);
    EndProcess(mServer);
  }

  // Empty when the server (and the window manager asked for) runs; else what went wrong.
  QString Error() const { return mError; }
  QString Name() const { return mName; }

  // Stops or resumes the window manager: while it is stopped, what windows ask of it
  // (a size, a place, to be shown) waits, and then comes to it all at once, as to a
  // window manager that is slow.
  bool PauseWindowManager(bool pause) {
    const qint64 pid = mManager.processId();
    return pid > 0 && ::kill(static_cast<pid_t>(pid), pause ? SIGSTOP : SIGCONT) == 0;
  }

 private:
  bool StartServer(const QSize& screen) {
    mServer.setProcessChannelMode(QProcess::SeparateChannels);
    mServer.setStandardErrorFile(QProcess::nullDevice());
    const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    mServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"});
    if (!mServer.waitForStarted(kToolTimeoutMs)) {
      mError = "Xvfb could not be started (" + mServer.errorString() + "); install it with tools/install-deps";
      return false;
    }
    const QDeadlineTimer deadline(kToolTimeoutMs);
    while (!mServer.canReadLine() && !deadline.hasExpired() && mServer.state() == QProcess::Running)
      mServer.waitForReadyRead(100);
    const QByteArray number = mServer.readLine().trimmed();
    if (number.isEmpty()) {
      mError = "Xvfb did not report a display number";
      return false;
    }
    mName = ":" + QString::fromLatin1(number);
    return true;
  }

  // Whether a client connects to the display (xdotool asks for its size).
  bool TakesConnections() {
    const QDeadlineTimer deadline(kToolTimeoutMs);
    while (!deadline.hasExpired() && mServer.state() == QProcess::Running) {
      if (RunOnDisplay(mName, "xdotool", {"getdisplaygeometry"})) return true;
      mServer.waitForFinished(100);
    }
    mError = "Xvfb on " + mName + " took no connection";
    return false;
  }

  void StartOpenbox() {
    for (const char* tool : {"openbox", "xprop", "xwininfo"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty()) {
        mError = QString(tool) + " is missing; install it with tools/install-deps";
        return;
      }
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", mName);
    // The system's configuration, not whatever the user running the tests has set up.
    env.insert("XDG_CONFIG_HOME", mConfig.path());
    mManager.setProcessEnvironment(env);
    mManager.setStandardOutputFile(QProcess::nullDevice());
    mManager.setStandardErrorFile(QProcess::nullDevice());
    mManager.start("openbox", {"--sm-disable"});
    if (!mManager.waitForStarted(kToolTimeoutMs)) {
      mError = "openbox could not be started (" + mManager.errorString() + ")";
      return;
    }
    // A window manager that has taken over names its check window on the root window.
    const QDeadlineTimer deadline(kToolTimeoutMs);
    while (!deadline.hasExpired() && mManager.state() == QProcess::Running) {
      const std::optional<QString> check = RunOnDisplay(mName, "xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
      if (check && check->contains("window id #")) return;
      mManager.waitForFinished(100);
    }
    mError = mManager.state() == QProcess::Running
                 ? QString("openbox did not take over the display within %1 ms").arg(kToolTimeoutMs)
                 : QString("openbox ended before it took over the display, with exit code %1").arg(mManager.exitCode());
  }

  QProcess mServer;
  QProcess mManager;
  QTemporaryDir mConfig;
  QString mName;
  QString mError;
};

// A run of the application on the virtual display.
class ChooserWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"xdotool", "import"})
      ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
          << tool << " is missing; install it with tools/install-deps";
    display = std::make_unique<VirtualDisplay>(ScreenSize(), Manager());
    ASSERT_TRUE(display->Error().isEmpty()) << display->Error().toStdString();
  }

  virtual QSize ScreenSize() const { return {1280, 900}; }
  virtual VirtualDisplay::WindowManager Manager() const { return VirtualDisplay::WindowManager::None; }

  void TearDown() override {
    if (app && app->state() != QProcess::NotRunning) {
      app->kill();
      app->waitForFinished();
    }
  }

  void Start(const QStringList& arguments) {
    QProcessEnvironment env = run.Environment();
    env.insert("DISPLAY", display->Name());
    env.insert("QT_QPA_PLATFORM", "xcb");
    app = run.StartHere(arguments, env);
    ASSERT_TRUE(app) << "the application did not start";
  }

  // Runs a tool on the display; its output, or nothing when it failed or hung.
  std::optional<QString> Tool(const QString& program, const QStringList& arguments) {
    return RunOnDisplay(display->Name(), program, arguments);
  }

  // The id of the shown window whose title is exactly title, once it appears; empty when
  // the application ends or the window does not come in time.
  QString WaitForWindow(const QString& title, int timeoutMs = kWindowTimeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && app->state() == QProcess::Running) {
      // The titles hold no character that xdotool's pattern treats specially.
      const std::optional<QString> found = Tool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
      if (found && !found->isEmpty()) return found->split('\n').first();
      app->waitForFinished(100);
    }
    return QString();
  }

  // Whether no shown window has that title any more while the application still runs.
  bool WaitForWindowGone(const QString& title) {
    const QDeadlineTimer deadline(kWindowTimeoutMs);
    while (!deadline.hasExpired() && app->state() == QProcess::Running) {
      const std::optional<QString> found = Tool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
      if (!found || found->isEmpty()) return true;  // xdotool fails when nothing matches
      app->waitForFinished(100);
    }
    return false;
  }

  // Gives the window the keyboard focus and presses the keys, one after another.
  bool PressKeys(const QString& window, const QStringList& keys) {
    return Tool("xdotool", {"windowfocus", "--sync", window}) &&
           Tool("xdotool", QStringList{"key", "--delay", "50"} + keys);
  }

  void Screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("VORNID_E2E_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    Tool("import", {"-window", "root", folder + "/" + name + ".png"});
  }

  // The window's place and size on the screen: x, y, width, height.
  std::optional<QRect> Geometry(const QString& window) {
    const std::optional<QString> shell = Tool("xdotool", {"getwindowgeometry", "--shell", window});
    if (!shell) return std::nullopt;
    QMap<QString, int> values;
    for (const QString& line : shell->split('\n')) values[line.section('=', 0, 0)] = line.section('=', 1).toInt();
    return QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
  }

  // Double-clicks at a point of the window (relative to its top left) while the key is
  // held down on the keyboard.
  bool DoubleClickHolding(const QString& window, const QPoint& at, const QString& key) {
    if (!Tool("xdotool", {"windowfocus", "--sync", window})) return false;
    if (!Tool("xdotool", {"keydown", key})) return false;
    const bool clicked = Tool("xdotool", {"mousemove", "--window", window, QString::number(at.x()),
                                          QString::number(at.y()), "click", "--repeat", "2", "--delay", "100", "1"})
                             .has_value();
    const bool released = Tool("xdotool", {"keyup", key}).has_value();
    return clicked && released;
  }

  // The document went to the InDesign of that version, in one launch, and to no other.
  static void ExpectOpenedOnlyWith(const QMap<QString, FolderItem>& installed, const QString& version,
                                   const FolderItem& doc) {
    for (auto it = installed.cbegin(); it != installed.cend(); ++it) {
      const QList<QStringList> expected =
          it.key() == version ? QList<QStringList>{{doc.NativePath()}} : QList<QStringList>{};
      EXPECT_EQ(TestWorld::LaunchLog(it.value()), expected) << it.key().toStdString();
    }
  }

  // 18.0 and 19.0 installed, 18.0 running, a document of 19.0 handed over: the chooser
  // comes, and opening the document brings the mixed-version warning.
  struct OtherVersionRunning {
    FolderItem running, own, document;
  };
  OtherVersionRunning StartWithAnotherVersionRunning() {
    const OtherVersionRunning world{run.Apps().AddInDesign("18.0"), run.Apps().AddInDesign("19.0"),
                                    run.Document("Story.indd", 19)};
    run.Apps().Launch(world.running);
    run.SeedSettings("19.0");
    Start({world.document.NativePath()});
    return world;
  }

  std::unique_ptr<VirtualDisplay> display;
  UserRun run;
  std::unique_ptr<QProcess> app;
};

const QString kChooserTitle = QStringLiteral("Vorn Id - Notification");
const QString kWarningTitle = QStringLiteral("Vorn Id");

TEST_F(ChooserWindowTest, AnotherVersionRunningOpensTheOwnVersionAfterTheIgnoredWarning) {
  const auto [v18, v19, doc] = StartWithAnotherVersionRunning();
  const QString chooser = WaitForWindow(kChooserTitle);
  ASSERT_FALSE(chooser.isEmpty()) << "the chooser window did not appear";
  Screenshot("chooser-other-running");

  // Return presses Open for the proposed row; another InDesign runs, so the warning comes.
  ASSERT_TRUE(PressKeys(chooser, {"Return"}));
  const QString warning = WaitForWindow(kWarningTitle);
  ASSERT_FALSE(warning.isEmpty()) << "the mixed-version warning did not appear";
  Screenshot("mixed-version-warning");

  // Escape answers Cancel: back to the chooser window, and Return asks again.
  ASSERT_TRUE(PressKeys(warning, {"Escape"}));
  ASSERT_TRUE(WaitForWindowGone(kWarningTitle)) << "Escape did not close the warning, or the run ended";
  ASSERT_TRUE(PressKeys(chooser, {"Return"}));
  const QString again = WaitForWindow(kWarningTitle);
  ASSERT_FALSE(again.isEmpty()) << "the mixed-version warning did not come back";

  // Cancel holds the focus as the default button; Ignore warning is the next one.
  ASSERT_TRUE(PressKeys(again, {"Tab", "space"}));
  EXPECT_EQ(UserRun::Finish(*app, kWindowTimeoutMs), 0);

  EXPECT_EQ(TestWorld::LaunchLog(v19), QList<QStringList>{{doc.NativePath()}});
  // The running one was started by the test with no document, and got nothing since.
  EXPECT_EQ(TestWorld::LaunchLog(v18), QList<QStringList>{QStringList()});
  EXPECT_EQ(WorldProcesses::Under(run.Apps().Path()).size(), 2u);
  run.ExpectSettingsSaved("19.0");
}

TEST_F(ChooserWindowTest, AlwaysShowNotificationShowsTheChooserForADirectOpen) {
  const FolderItem v18 = run.Apps().AddInDesign("18.0");
  const FolderItem v19 = run.Apps().AddInDesign("19.0");
  run.SeedSettings("19.0", true);
  const FolderItem doc = run.Document("Story.indd", 19);

  Start({doc.NativePath()});
  const QString chooser = WaitForWindow(kChooserTitle);
  ASSERT_FALSE(chooser.isEmpty()) << "the chooser window did not appear";
  Screenshot("chooser-always-show");

  // Nothing runs: Open launches at once, without the warning.
  ASSERT_TRUE(PressKeys(chooser, {"Return"}));
  EXPECT_EQ(UserRun::Finish(*app, kWindowTimeoutMs), 0);

  EXPECT_EQ(TestWorld::LaunchLog(v19), QList<QStringList>{{doc.NativePath()}});
  EXPECT_TRUE(TestWorld::LaunchLog(v18).isEmpty());
  run.ExpectSettingsSaved("19.0", true);
}

TEST_F(ChooserWindowTest, CommandDoubleClickOnTheProposedRowOpensIt) {
  const FolderItem v19 = run.Apps().AddInDesign("19.0");
  run.SeedSettings("19.0", true);
  const FolderItem doc = run.Document("Story.indd", 19);

  Start({doc.NativePath()});
  const QString chooser = WaitForWindow(kChooserTitle);
  ASSERT_FALSE(chooser.isEmpty()) << "the chooser window did not appear";
  const std::optional<QRect> bounds = Geometry(chooser);
  ASSERT_TRUE(bounds);
  // One row, proposed and selected: the list's first row, below the window's menu bar
  // (the window is as tall as four rows ask: 382 points and the bar).
  const int menuBar = bounds->height() - 382;
  const QPoint row(20 + 100, menuBar + 109 + 13);

  ASSERT_TRUE(DoubleClickHolding(chooser, row, "ctrl"));
  EXPECT_EQ(UserRun::Finish(*app, kWindowTimeoutMs), 0) << "the Command-double-click opened nothing";
  EXPECT_EQ(TestWorld::LaunchLog(v19), QList<QStringList>{{doc.NativePath()}});
}

TEST_F(ChooserWindowTest, TheBatchWaitsUntilTheErrorAlertIsAnswered) {
  const FolderItem v19 = run.Apps().AddInDesign("19.0");
  run.SeedSettings("19.0");
  const FolderItem before = run.Document("Before.indd", 19);
  const FolderItem after = run.Document("After.indd", 19);
  // A folder named like a document cannot be read as one.
  ASSERT_TRUE(QDir().mkpath(run.DocumentsPath() + "/Folder.indd"));

  Start({before.NativePath(), run.DocumentsPath() + "/Folder.indd", after.NativePath()});
  const QString alert = WaitForWindow(kWarningTitle);
  ASSERT_FALSE(alert.isEmpty()) << "the error alert did not appear";
  // The rest of the batch arrives while the alert is up; it is neither launched nor
  // ends the run until the alert is answered (given a second to show otherwise).
  EXPECT_FALSE(app->waitForFinished(1000)) << "the run ended before the alert was answered";
  EXPECT_TRUE(TestWorld::LaunchLog(v19).isEmpty()) << "the batch was launched while the alert was up";
  Screenshot("error-alert-before-the-launch");

  ASSERT_TRUE(PressKeys(alert, {"Return"}));
  EXPECT_EQ(UserRun::Finish(*app, kWindowTimeoutMs), 0);
  EXPECT_EQ(TestWorld::LaunchLog(v19), (QList<QStringList>{{before.NativePath(), after.NativePath()}}));
  run.ExpectSettingsSaved("19.0");
}

TEST_F(ChooserWindowTest, AFirstStartWithADocumentImportsTheIconsAndThenOpensIt) {
  const FolderItem v19 = run.Apps().AddInDesign("19.0");
  const FolderItem bundle = run.UseBundleCopy();
  const FolderItem doc = run.Document("Story.indd", 19);

  // No settings: the first start of this build, so the icon-import notice comes.
  Start({doc.NativePath()});
  const QString notice = WaitForWindow(kWarningTitle);
  ASSERT_FALSE(notice.isEmpty()) << "the icon-import notice did not stay up";
  Screenshot("icon-import-notice");
  EXPECT_TRUE(TestWorld::LaunchLog(v19).isEmpty()) << "the document was opened before the notice was answered";

  ASSERT_TRUE(PressKeys(notice, {"Return"}));
  EXPECT_EQ(UserRun::Finish(*app, kWindowTimeoutMs), 0);
  EXPECT_EQ(TestWorld::LaunchLog(v19), QList<QStringList>{{doc.NativePath()}});
  for (const QString& name : TestWorld::IconFileNames())
    EXPECT_TRUE(bundle.Child("Contents/Resources").Child(name).Exists()) << name.toStdString();
  run.ExpectSettingsSaved("19.0");
}

// Keys in the list of a chooser that proposes no row: a CS6 document, for which no
// InDesign is installed, and newer ones from 18.0 on that may open it, three unless the
// row says otherwise, none running. Return then opens the document with the row the keys
// selected. With nothing selected, every key starts before the first row. The screen is
// short, so that the list of 21 is longer than a page.
struct ArrowKeysRow {
  const char* name;
  QStringList keys;
  QString opened;  // the version of the InDesign that gets the document
  int inDesigns = 3;
};

void PrintTo(const ArrowKeysRow& row, std::ostream* os) { *os << row.name; }

const ArrowKeysRow kArrowKeysRows[] = {
    {"DownSelectsTheFirstRow", {"Down"}, "18.0"},
    {"UpSelectsTheLastRow", {"Up"}, "20.0"},
    {"DownFromASelectedRowGoesOneDown", {"Down", "Down"}, "19.0"},
    {"UpFromASelectedRowGoesOneUp", {"Up", "Up"}, "19.0"},
    {"DownOnTheLastRowStays", {"Up", "Down"}, "20.0"},
    {"HomeSelectsTheFirstRow", {"Home"}, "18.0"},
    {"PageUpSelectsTheFirstRow", {"Prior"}, "18.0"},
    {"EndSelectsTheLastRow", {"End"}, "20.0"},
    {"PageDownSelectsTheLastRow", {"Next"}, "20.0"},
    {"PageDownSelectsTheLastRowOfALongList", {"Next"}, "38.0", 21},
    {"EndSelectsTheOnlyRow", {"End"}, "18.0", 1},
    // Every row's name starts with an a.
    {"TypingSelectsTheFirstMatchFromTheTop", {"a"}, "18.0"},
};

class ChooserArrowKeysTest : public ChooserWindowTest, public testing::WithParamInterface<ArrowKeysRow> {
 protected:
  QSize ScreenSize() const override { return {1024, 600}; }
};

TEST_P(ChooserArrowKeysTest, ReturnOpensWithTheRowTheKeysSelected) {
  const ArrowKeysRow& row = GetParam();
  QMap<QString, FolderItem> installed;
  for (int major = 18; major < 18 + row.inDesigns; ++major) {
    const QString version = QString("%1.0").arg(major);
    installed[version] = run.Apps().AddInDesign(version);
  }
  run.SeedSettings(installed.lastKey());
  const FolderItem doc = run.Document("Story.indd", 8);

  Start({doc.NativePath()});
  const QString chooser = WaitForWindow(kChooserTitle);
  ASSERT_FALSE(chooser.isEmpty()) << "the chooser window did not appear";
  ASSERT_TRUE(PressKeys(chooser, row.keys + QStringList{"Return"}));
  EXPECT_EQ(UserRun::Finish(*app, kWindowTimeoutMs), 0) << "Return opened nothing: no row was selected";

  ExpectOpenedOnlyWith(installed, row.opened, doc);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChooserArrowKeysTest, testing::ValuesIn(kArrowKeysRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Windows that openbox manages, as on a user's desktop: it frames them, puts them in
// front and gives them the keyboard.
class OpenboxChooserWindowTest : public ChooserWindowTest {
 protected:
  VirtualDisplay::WindowManager Manager() const override { return VirtualDisplay::WindowManager::Openbox; }
};

// A document that cannot be read comes first, and the one after it, arriving while the
// error alert is up, needs the chooser: the chooser would cover the alert, so it waits.
TEST_F(OpenboxChooserWindowTest, TheChooserComesOnlyOnceTheErrorAlertIsAnswered) {
  QMap<QString, FolderItem> installed;
  for (const char* version : {"18.0", "19.0", "20.0"}) installed[version] = run.Apps().AddInDesign(version);
  run.SeedSettings("20.0");
  // A folder named like a document cannot be read as one.
  ASSERT_TRUE(QDir().mkpath(run.DocumentsPath() + "/Folder.indd"));
  // CS6: no InDesign of its version is installed, so the chooser asks.
  const FolderItem doc = run.Document("Story.indd", 8);

  Start({run.DocumentsPath() + "/Folder.indd", doc.NativePath()});
  const QString alert = WaitForWindow(kWarningTitle);
  ASSERT_FALSE(alert.isEmpty()) << "the error alert did not appear";
  // Given a second to come up beside the alert, the chooser does not.
  const QString early = WaitForWindow(kChooserTitle, 1000);
  Screenshot("error-alert-before-the-chooser");
  ASSERT_TRUE(early.isEmpty()) << "the chooser window came up with the error alert";
  ASSERT_EQ(Tool("xdotool", {"getactivewindow"}).value_or(""), alert) << "the error alert is not the active window";

  // Return goes to the window that has the keyboard: the alert.
  ASSERT_TRUE(Tool("xdotool", {"key", "Return"}));
  const QString chooser = WaitForWindow(kChooserTitle);
  ASSERT_FALSE(chooser.isEmpty()) << "the chooser window did not come after the alert";
  EXPECT_TRUE(WaitForWindowGone(kWarningTitle)) << "the error alert is still up";
  Screenshot("chooser-after-the-error-alert");

  // End selects the last row, 20.0, and Return opens the document with it.
  ASSERT_TRUE(PressKeys(chooser, {"End", "Return"}));
  EXPECT_EQ(UserRun::Finish(*app, kWindowTimeoutMs), 0);
  ExpectOpenedOnlyWith(installed, "20.0", doc);
  run.ExpectSettingsSaved("20.0");
}

// A short screen whose windows openbox frames: the title bar it adds must stay on the
// screen too.
class OpenboxShortScreenChooserWindowTest : public OpenboxChooserWindowTest {
 protected:
  QSize ScreenSize() const override { return {800, 500}; }

  // The window with the frame the window manager has put around it (title bar and
  // borders); nothing while the window manager has not framed it.
  std::optional<QRect> FrameGeometry(const QString& window) {
    const std::optional<QString> info = Tool("xwininfo", {"-id", window});
    const std::optional<QString> extents = Tool("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
    if (!info || !extents || !extents->contains('=')) return std::nullopt;
    QMap<QString, int> values;
    for (const QString& line : info->split('\n'))
      values[line.section(':', 0, 0).trimmed()] = line.section(':', 1).toInt();
    // Left, right, top, bottom.
    const QStringList sides = extents->section('=', 1).split(',');
    if (sides.size() != 4) return std::nullopt;
    const int left = sides[0].toInt(), right = sides[1].toInt(), top = sides[2].toInt(), bottom = sides[3].toInt();
    if (top <= 0) return std::nullopt;
    return QRect(values["Absolute upper-left X"] - left, values["Absolute upper-left Y"] - top,
                 values["Width"] + left + right, values["Height"] + top + bottom);
  }

  // Waits until the framed window lies inside the screen (the window manager frames and
  // places a window after it is shown) and fails the test when it does not within
  // kFrameTimeoutMs; the frame last read, nothing when it was never framed. The screen
  // is kept as a screenshot named shot.
  std::optional<QRect> ExpectFrameOnScreen(const QString& window, const QString& shot) {
    const QRect screen(QPoint(0, 0), ScreenSize());
    std::optional<QRect> frame;
    const QDeadlineTimer deadline(kFrameTimeoutMs);
    do {
      frame = FrameGeometry(window);
      if (frame && screen.contains(*frame)) break;
      QThread::msleep(100);
    } while (!deadline.hasExpired());
    Screenshot(shot);
    if (!frame)
      ADD_FAILURE() << "openbox put no frame around the window within " << kFrameTimeoutMs << " ms";
    else
      EXPECT_TRUE(screen.contains(*frame))
          << "the framed window lies at " << Describe(*frame) << " on a screen of " << Describe(screen);
    return frame;
  }

  // Escape in the chooser ends the run with 0, and no InDesign got anything.
  void ExpectEscapeCancels(const QString& chooser, const QList<FolderItem>& installed) {
    EXPECT_TRUE(PressKeys(chooser, {"Escape"}));
    EXPECT_EQ(UserRun::Finish(*app, kWindowTimeoutMs), 0);
    for (const FolderItem& bundle : installed)
      EXPECT_TRUE(TestWorld::LaunchLog(bundle).isEmpty()) << bundle.Name().toStdString();
  }

  static std::string Describe(const QRect& frame) {
    return QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()).toStdString();
  }
};

TEST_F(OpenboxShortScreenChooserWindowTest, TheFramedChooserFitsTheScreenOnceAndEscapeCancels) {
  QList<FolderItem> installed;
  for (const char* version :
       {"9.0", "10.0", "11.0", "12.0", "13.0", "14.0", "15.0", "16.0", "17.0", "18.0", "19.0", "20.0"})
    installed << run.Apps().AddInDesign(version);
  run.SeedSettings("20.0");
  // CS6: no InDesign of its version is installed, so the chooser asks.
  const FolderItem doc = run.Document("Story.indd", 8);

  Start({doc.NativePath()});
  const QString chooser = WaitForWindow(kChooserTitle);
  ASSERT_FALSE(chooser.isEmpty()) << "the chooser window did not appear";

  const QRect screen(QPoint(0, 0), ScreenSize());
  const std::optional<QRect> frame = ExpectFrameOnScreen(chooser, "chooser-short-screen-openbox");
  ASSERT_TRUE(frame);

  // Moves after that are the user's: the window stays where it is put, also partly off
  // the screen.
  ASSERT_TRUE(Tool("xdotool", {"windowmove", "--sync", chooser, QString::number(frame->x()), "100"}));
  QThread::msleep(500);  // time for the application to undo the move, if it would
  const std::optional<QRect> moved = FrameGeometry(chooser);
  ASSERT_TRUE(moved);
  EXPECT_GT(moved->bottom(), screen.bottom()) << "the window moved back to " << moved->x() << "," << moved->y();

  ExpectEscapeCancels(chooser, installed);
}

// The chooser after the icon-import notice of a first run, on a screen too short for 21
// rows, while the window manager is slow: it is stopped from the answer to the notice
// until the chooser has asked to be shown, so that the chooser's requests reach it late
// and all at once.
class OpenboxFirstRunChooserWindowTest : public OpenboxShortScreenChooserWindowTest {
 protected:
  QSize ScreenSize() const override { return {1024, 600}; }

  // Resumes the window manager when the test ends early.
  struct Paused {
    VirtualDisplay& display;
    ~Paused() { display.PauseWindowManager(false); }
  };

  // Whether the window has been shown by the application: Qt names the window it belongs
  // to (WM_TRANSIENT_FOR) just before it asks for it to be mapped.
  bool WaitForShowRequest(const QString& window) {
    const QDeadlineTimer deadline(kWindowTimeoutMs);
    while (!deadline.hasExpired() && app->state() == QProcess::Running) {
      const std::optional<QString> owner = Tool("xprop", {"-id", window, "WM_TRANSIENT_FOR"});
      if (owner && owner->contains("window id #")) return true;
      app->waitForFinished(50);
    }
    return false;
  }

  // The id of the window with that title once it exists, shown or not; empty when the
  // application ends or it does not come in time.
  QString WaitForWindowCreated(const QString& title) {
    const QDeadlineTimer deadline(kWindowTimeoutMs);
    while (!deadline.hasExpired() && app->state() == QProcess::Running) {
      const std::optional<QString> found = Tool("xdotool", {"search", "--name", "^" + title + "$"});
      if (found && !found->isEmpty()) return found->split('\n').first();
      app->waitForFinished(50);
    }
    return QString();
  }
};

TEST_F(OpenboxFirstRunChooserWindowTest, TheChooserAfterTheNoticeFitsTheScreenWhereOpenboxPutsIt) {
  QList<FolderItem> installed;
  for (int major = 9; major < 30; ++major) installed << run.Apps().AddInDesign(QString("%1.0").arg(major));
  run.UseBundleCopy();
  // CS6: no InDesign of its version is installed, so the chooser asks.
  const FolderItem doc = run.Document("Story.indd", 8);

  // No settings: the first start of this build, so the icon-import notice comes first.
  Start({doc.NativePath()});
  const QString notice = WaitForWindow(kWarningTitle);
  ASSERT_FALSE(notice.isEmpty()) << "the icon-import notice did not appear";
  ASSERT_TRUE(Tool("xdotool", {"windowfocus", "--sync", notice}));
  {
    ASSERT_TRUE(display->PauseWindowManager(true));
    const Paused paused{*display};
    ASSERT_TRUE(Tool("xdotool", {"key", "Return"}));
    const QString created = WaitForWindowCreated(kChooserTitle);
    ASSERT_FALSE(created.isEmpty()) << "the chooser window was not made after the notice";
    ASSERT_TRUE(WaitForShowRequest(created)) << "the chooser window was not shown";
    // Time for what follows the request in the same turn of the application's loop.
    QThread::msleep(300);
    // What the window asks for until openbox takes it waits unanswered; the window as
    // made must not be taller than the screen, or a late answer brings that height back.
    const std::optional<QRect> asMade = Geometry(created);
    ASSERT_TRUE(asMade);
    EXPECT_LE(asMade->height(), ScreenSize().height()) << "the chooser window was made " << Describe(*asMade);
  }
  const QString chooser = WaitForWindow(kChooserTitle);
  ASSERT_FALSE(chooser.isEmpty()) << "openbox did not show the chooser window";

  // Inside the screen: the buttons and check boxes at its bottom are on it.
  const std::optional<QRect> frame = ExpectFrameOnScreen(chooser, "chooser-after-notice-openbox");
  ASSERT_TRUE(frame);
  // Only moved up, from where it was put: in the middle, not at the left edge.
  const QRect screen(QPoint(0, 0), ScreenSize());
  EXPECT_LE(std::abs(frame->center().x() - screen.center().x()), 20)
      << "the framed window lies at " << Describe(*frame);

  ExpectEscapeCancels(chooser, installed);
}

// A screen too short for six rows.
class ShortScreenChooserWindowTest : public ChooserWindowTest {
 protected:
  QSize ScreenSize() const override { return {640, 400}; }
};

TEST_F(ShortScreenChooserWindowTest, TheChooserFitsTheScreenAndStillOpens) {
  FolderItem v19;
  for (const char* version : {"15.0", "16.0", "17.0", "18.0", "19.0", "20.0"}) {
    const FolderItem bundle = run.Apps().AddInDesign(version);
    if (QString(version) == "19.0") v19 = bundle;
  }
  run.SeedSettings("20.0", true);
  const FolderItem doc = run.Document("Story.indd", 19);

  Start({doc.NativePath()});
  const QString chooser = WaitForWindow(kChooserTitle);
  ASSERT_FALSE(chooser.isEmpty()) << "the chooser window did not appear";
  Screenshot("chooser-short-screen");
  const std::optional<QRect> bounds = Geometry(chooser);
  ASSERT_TRUE(bounds);
  EXPECT_TRUE(QRect(0, 0, 640, 400).contains(*bounds))
      << "the window lies at " << bounds->x() << "," << bounds->y() << " " << bounds->width() << "x" << bounds->height()
      << " on a screen of 640x400";

  // Return still presses Open for the proposed row.
  ASSERT_TRUE(PressKeys(chooser, {"Return"}));
  EXPECT_EQ(UserRun::Finish(*app, kWindowTimeoutMs), 0);
  EXPECT_EQ(TestWorld::LaunchLog(v19), QList<QStringList>{{doc.NativePath()}});
}

// ---- the menus' windows ----

const QString kMenuHolderTitle = QStringLiteral("Vorn Id");
const QString kPreferencesTitle = QStringLiteral("Vorn Id - Preferences");
const QString kChangeLogTitle = QStringLiteral("Change Log");

// Runs with the web engine's sandbox as a user has it.
class MenuWindowsTest : public ChooserWindowTest {
 protected:
  const ScopedSandboxOn sandbox;

  // The shown windows titled exactly title, now.
  QStringList Windows(const QString& title) {
    const std::optional<QString> found = Tool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
    return found ? found->split('\n', Qt::SkipEmptyParts) : QStringList();
  }

  // A shown window of the application that is none of known, once it appears; empty
  // when the application ends or none comes in time. Qt's menus are windows too.
  QString WaitForAnotherWindow(const QStringList& known) {
    const QDeadlineTimer deadline(kWindowTimeoutMs);
    while (!deadline.hasExpired() && app->state() == QProcess::Running) {
      const std::optional<QString> found = Tool("xdotool", {"search", "--onlyvisible", "--class", "^Vorn Id$"});
      for (const QString& window : found ? found->split('\n', Qt::SkipEmptyParts) : QStringList())
        if (!known.contains(window)) return window;
      app->waitForFinished(100);
    }
    return QString();
  }

  bool Click(const QString& window, const QPoint& at) {
    return Tool("xdotool",
                {"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click", "1"})
        .has_value();
  }

  // Where a window's menu bar, as wide as width, shows the title of the menu: the same
  // menu tree laid out here, by the same style and fonts.
  static QRect MenuTitle(const QString& menu, int width) {
    QWidget window;
    QMenuBar* bar = MainMenuBar::Instance()->CreateMenuBar(&window);
    bar->resize(width, bar->sizeHint().height());
    return bar->actionGeometry(MainMenuBar::Instance()->FindItem(menu));
  }

  QString ExitText() {
    return app->state() == QProcess::NotRunning ? QString("the run ended with exit code %1").arg(app->exitCode())
                                                : QString("the run goes on");
  }
};

// Command+comma is Ctrl+comma here. The chooser is modal: a preferences window would open
// behind it, out of reach until it is answered.
TEST_F(MenuWindowsTest, ThePreferencesShortcutOpensNothingWhileTheChooserIsUp) {
  const FolderItem own = StartWithAnotherVersionRunning().own;
  const QString chooser = WaitForWindow(kChooserTitle);
  ASSERT_FALSE(chooser.isEmpty()) << "the chooser window did not appear";

  // Return asks to open; another InDesign runs, so the mixed-version warning comes, and
  // with it the shortcut pressed before has been handled.
  ASSERT_TRUE(PressKeys(chooser, {"ctrl+comma", "Return"}));
  const QString warning = WaitForWindow(kWarningTitle);
  EXPECT_TRUE(Windows(kPreferencesTitle).isEmpty()) << "Ctrl+comma opened the preferences behind the chooser";
  ASSERT_FALSE(warning.isEmpty()) << "the mixed-version warning did not appear; " << ExitText().toStdString();
  Screenshot("preferences-shortcut-under-the-chooser");

  // Escape answers Cancel in the warning, and then in the chooser: nothing is opened.
  ASSERT_TRUE(PressKeys(warning, {"Escape"}));
  ASSERT_TRUE(WaitForWindowGone(kWarningTitle)) << "Escape did not close the warning, or the run ended";
  ASSERT_TRUE(PressKeys(chooser, {"Escape"}));
  EXPECT_EQ(UserRun::Finish(*app, kWindowTimeoutMs), 0);
  EXPECT_TRUE(TestWorld::LaunchLog(own).isEmpty());
}

// Help > Change Log chosen with the mouse from the window that holds the menus. As root
// the web engine would end the program; the error alert tells how to allow it instead.
// Any other user gets the window.
TEST_F(MenuWindowsTest, ChangeLogFromTheHelpMenuKeepsTheProgramRunning) {
  run.Apps().AddInDesign("19.0");
  run.SeedSettings("19.0");

  Start({});
  const QString holder = WaitForWindow(kMenuHolderTitle);
  ASSERT_FALSE(holder.isEmpty()) << "the window holding the menus did not appear";
  const std::optional<QRect> bounds = Geometry(holder);
  ASSERT_TRUE(bounds);
  const QRect help = MenuTitle("HelpMenu", bounds->width());
  ASSERT_TRUE(help.isValid());

  ASSERT_TRUE(Click(holder, help.center()));
  const QString menu = WaitForAnotherWindow({holder});
  ASSERT_FALSE(menu.isEmpty()) << "no menu opened; " << ExitText().toStdString();
  const std::optional<QRect> menuBounds = Geometry(menu);
  ASSERT_TRUE(menuBounds);
  // A menu opens below its title.
  ASSERT_EQ(menuBounds->x(), bounds->x() + help.x()) << "the menu that opened is not the Help menu";
  Screenshot("help-menu");
  // Change Log is its one item.
  ASSERT_TRUE(Click(menu, QPoint(menuBounds->width() / 2, menuBounds->height() / 2)));

  bool root = false;
#ifdef Q_OS_LINUX
  root = geteuid() == 0;
#endif
  if (root) {
    const QString alert = WaitForAnotherWindow({holder, menu});
    ASSERT_FALSE(alert.isEmpty()) << "the error alert did not appear; " << ExitText().toStdString();
    EXPECT_EQ(Tool("xdotool", {"getwindowname", alert}).value_or(""), kWarningTitle);
    EXPECT_TRUE(Windows(kChangeLogTitle).isEmpty());
    Screenshot("change-log-as-root");
    ASSERT_TRUE(PressKeys(alert, {"Return"}));
  } else {
    const QString window = WaitForWindow(kChangeLogTitle);
    ASSERT_FALSE(window.isEmpty()) << "the change-log window did not appear; " << ExitText().toStdString();
    Screenshot("change-log");
  }

  // Quit from the keyboard ends the run as usual.
  ASSERT_TRUE(PressKeys(holder, {"ctrl+q"}));
  EXPECT_EQ(UserRun::Finish(*app, kWindowTimeoutMs), 0);
}

}  // namespace

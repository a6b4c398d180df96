// How the chooser window ends for its document (Open, Cancel, the Command double-click,
// the mixed-version warning) and how its Quit button quits a running InDesign, with
// real fake InDesign processes and the real osascript stand-in.
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/event_loop.h"
#include "app/localized.h"
#include "app/preferences.h"
#include "platform/exceptions.h"
#include "platform/keyboard.h"
#include "platform/shell.h"
#include "platform/system_ticks.h"
#include "tests/support/chooser_world.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/test_app.h"
#include "ui/my_list_box.h"
#include "ui/window1.h"

namespace {

// The osascript command lines that run while it lives.
class QuitCommands {
 public:
  QuitCommands() {
    Shell::SetObserver([this](const QString& line) {
      if (line.startsWith("osascript ")) {
        Lines << line;
        if (OnEach) OnEach();
      }
    });
  }
  ~QuitCommands() { Shell::SetObserver({}); }
  QStringList Lines;
  std::function<void()> OnEach;
};

// The arguments that a command line hands to osascript, as the real shell splits them.
QStringList OsascriptArguments(const QString& commandLine) {
  QProcess shell;
  shell.start("/bin/sh", {"-c", "osascript() { printf '%s\\0' \"$@\"; }\n" + commandLine});
  if (!shell.waitForFinished(10000)) {
    shell.kill();
    shell.waitForFinished();
    qWarning("the shell that splits the osascript command did not end within 10 s");
    return {};
  }
  QStringList arguments = QString::fromUtf8(shell.readAllStandardOutput()).split(QChar(0));
  arguments.removeLast();
  return arguments;
}

void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// What the screen shows of the widget: the pixels its window has drawn so far, not a
// fresh rendering of its state.
QImage OnScreen(const QWidget& widget) {
  const QWidget* window = widget.window();
  const QPoint at = widget.mapTo(window, QPoint(0, 0));
  return window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height()).toImage();
}

// The same, once the window has drawn its present state.
QImage Settled(QWidget& widget) {
  widget.window()->repaint();
  return OnScreen(widget);
}

bool WaitCursorShown() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::WaitCursor;
}

}  // namespace

class Window1OpenQuitTest : public QObject {
  Q_OBJECT

 private slots:
  void openStoresThePickAndCloses() {
    ChooserWorld world;
    const FolderItem own = world.Add("19.0.1");
    auto window = world.OpenWindow(19, 0);
    QCOMPARE(window->PushButtonOpen()->text(), QString("Open with 2024"));
    Press(window->PushButtonOpen());
    QCOMPARE(world.Record().WillUseApp, own);
    QCOMPARE(world.Record().WillUseVer, QString("19.0"));
    QVERIFY(world.Record().WillOpen);
    QVERIFY(!window->isVisible());
  }

  void openWithASinglePartVersion() {
    ChooserWorld world;
    TestWorld::BundleSpec spec = TestWorld::StandardSpec("19.0");
    spec.version = "19";
    const FolderItem own = world.Add(spec);
    auto window = world.OpenWindow(19, 0);
    Press(window->PushButtonOpen());
    QCOMPARE(world.Record().WillUseApp, own);
    QCOMPARE(world.Record().WillUseVer, QString("19"));
  }

  void cancelLeavesThePickAndCloses_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape key") << true;
  }

  void cancelLeavesThePickAndCloses() {
    QFETCH(bool, escape);
    ChooserWorld world;
    const FolderItem own = world.Add("19.0.1");
    world.Add("20.0.1");
    auto window = world.OpenWindow(19, 0);
    ClickRow(*window->AppList(), RowNamed(*window->AppList(), "Adobe InDesign 2025"));
    if (escape)
      QTest::keyClick(window.get(), Qt::Key_Escape);
    else
      Press(window->PushButtonCancel());
    QVERIFY(!world.Record().WillOpen);
    QCOMPARE(world.Record().WillUseApp, own);
    QCOMPARE(world.Record().WillUseVer, QString("19"));
    QVERIFY(!window->isVisible());
  }

  void doubleClick_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("stored");
    const int command = Qt::ControlModifier;
    const int option = Qt::AltModifier;
    // The usable row is the proposed one, selected when the window opens.
    QTest::newRow("plain, usable row") << 0 << "Adobe InDesign 2024" << QString();
    QTest::newRow("Command, usable row") << command << "Adobe InDesign 2024"
                                         << "19.0";
    QTest::newRow("Command, unusable row") << command << "Adobe InDesign 2023" << QString();
    QTest::newRow("Option, unusable row") << option << "Adobe InDesign 2023" << QString();
    QTest::newRow("Command+Option, unusable row") << (command | option) << "Adobe InDesign 2023"
                                                  << "18.0";
    QTest::newRow("Command+Option, beta row") << (command | option) << "Adobe InDesign 2024 Beta"
                                              << "19.1";
  }

  void doubleClick() {
    QFETCH(int, modifiers);
    QFETCH(QString, row);
    QFETCH(QString, stored);
    ChooserWorld world;
    world.Add("18.0.1");
    world.Add("19.0.1");
    world.Add("19.1.0", " Beta");
    auto window = world.OpenWindow(19, 0);
    // The keys are down for the list's own mouse handling and when the handler asks.
    Keyboard::SetSource([modifiers] { return Qt::KeyboardModifiers(modifiers); });
    const int index = RowNamed(*window->AppList(), row);
    DoubleClickRow(*window->AppList(), index, Qt::KeyboardModifiers(modifiers));
    if (stored.isEmpty()) {
      QCOMPARE(world.Record().WillUseVer, QString("19"));
      QVERIFY(window->isVisible());
    } else {
      QCOMPARE(world.Record().WillUseVer, stored);
      QCOMPARE(world.Record().WillUseApp.Name(), row + ".app");
      QVERIFY(!window->isVisible());
    }
  }

  void commandClickOnTheSelectedRowKeepsIt() {
    ChooserWorld world;
    world.Add("19.0.1");
    world.Add("20.0.1");
    auto window = world.OpenWindow(19, 0);
    myListBox& list = *window->AppList();
    const int proposed = RowNamed(list, "Adobe InDesign 2024");
    QCOMPARE(list.ListIndex(), proposed);
    QSignalSpy changes(&list, &myListBox::Change);
    ClickRow(list, proposed, Qt::ControlModifier);
    QCOMPARE(list.ListIndex(), proposed);
    QCOMPARE(changes.count(), 0);
    QVERIFY(window->PushButtonOpen()->isEnabled());
    // On another row Command still moves the selection there.
    ClickRow(list, RowNamed(list, "Adobe InDesign 2025"), Qt::ControlModifier);
    QCOMPARE(list.ListIndex(), RowNamed(list, "Adobe InDesign 2025"));
  }

  void mixedVersionWarning_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("Cancel keeps the window") << "Cancel";
    QTest::newRow("Ignore warning stores the pick") << "Ignore warning";
    QTest::newRow("Quit Vorn Id ends the run") << "Quit Vorn Id";
  }

  void mixedVersionWarning() {
    QFETCH(QString, answer);
    ChooserWorld world;
    const FolderItem own = world.Add("19.0.1");
    world.Run(world.Add("20.0.1"));
    auto window = world.OpenWindow(19, 0);
    QCOMPARE(window->AppList()->Cell(window->AppList()->ListIndex(), 0), QString("Adobe InDesign 2024"));

    ModalAnswerer answerer;
    answerer.Press(answer);
    Press(window->PushButtonOpen());

    QCOMPARE(answerer.Shown().size(), 1);
    const ShownDialog& warning = answerer.Shown().first();
    QCOMPARE(warning.Text, QString("Multiple InDesigns will be launched."));
    QCOMPARE(warning.InformativeText, QString("InDesign to launched should keep only one as much as possible."));
    QCOMPARE(QSet<QString>(warning.ButtonTexts.begin(), warning.ButtonTexts.end()),
             (QSet<QString>{"Cancel", "Quit Vorn Id", "Ignore warning"}));
    QVERIFY(warning.HasParent);
    QVERIFY(warning.WindowModal);

    if (answer == "Ignore warning") {
      QCOMPARE(world.Record().WillUseApp, own);
      QCOMPARE(world.Record().WillUseVer, QString("19.0"));
      QVERIFY(!window->isVisible());
      QVERIFY(!EventLoop::IsQuitting());
      return;
    }
    QCOMPARE(world.Record().WillUseVer, QString("19"));
    QVERIFY(world.Record().WillOpen);
    if (answer == "Cancel") {
      QVERIFY(window->isVisible());
      QVERIFY(!EventLoop::IsQuitting());
    } else {
      QVERIFY(EventLoop::IsQuitting());
      EventLoop::ResetQuitForTests();
    }
  }

  void quitFromTheWarningEndsTheModalRun() {
    ChooserWorld world;
    world.Add("19.0.1");
    world.Run(world.Add("20.0.1"));
    auto window = world.OpenWindow(19, 0, false);

    ModalAnswerer answerer;
    // Pressed after the answerer's turn, so that it is free to answer the warning.
    answerer.Act([](QDialog* dialog) {
      QTimer::singleShot(0, dialog, [dialog] { Press(static_cast<Window1*>(dialog)->PushButtonOpen()); });
    });
    answerer.Press("Quit Vorn Id");
    bool returned = false;
    bool unwound = false;
    EventLoop::Guard([&] {
      try {
        EventLoop::ShowModal(*window);
        returned = true;
      } catch (const QuitRequested&) {
        unwound = true;
        throw;
      }
    });
    QVERIFY(!returned);
    QVERIFY(unwound);
    QVERIFY(EventLoop::IsQuitting());
    QCOMPARE(world.Record().WillUseVer, QString("19"));
    EventLoop::ResetQuitForTests();
  }

  void pickOfARunningVersionDoesNotWarn() {
    ChooserWorld world;
    const FolderItem own = world.Add("19.0.1");
    world.Run(own);
    world.Run(world.Add("20.0.1"));
    auto window = world.OpenWindow(19, 0);
    ModalAnswerer answerer;
    answerer.Press("Cancel");
    Press(window->PushButtonOpen());
    QVERIFY(answerer.Shown().isEmpty());
    QCOMPARE(world.Record().WillUseVer, QString("19.0"));
    QVERIFY(!window->isVisible());
  }

  void quitRunningInDesignRebuildsTheWindow() {
    ChooserWorld world;
    world.Add("19.0.1");
    // A folder name with a blank and a single quote reaches osascript intact.
    TestWorld::BundleSpec spec = TestWorld::StandardSpec("20.0.1");
    spec.folder = "Adobe InDesign 2025 (Tom's copy)";
    const pid_t running = world.Run(world.Add(spec));
    auto window = world.OpenWindow(19, 0);
    myListBox& list = *window->AppList();
    QCOMPARE(window->LabelMsg()->text(), QString("Another version of InDesign is booting."));

    const int row = RowNamed(list, "Adobe InDesign 2025");
    ClickRow(list, row);
    QVERIFY(window->PushButtonQuit()->isEnabled());
    // A clock the test drives, so that even a quit that did not work would end at once.
    int64_t ticks = 0;
    System::SetTickSource([&ticks] { return ticks; });
    QuitCommands commands;
    commands.OnEach = [&ticks] { ticks += 450; };
    ModalAnswerer answerer;
    answerer.Press("Quit Vorn Id");
    Press(window->PushButtonQuit());

    QVERIFY(answerer.Shown().isEmpty());
    QCOMPARE(commands.Lines.size(), 1);
    QVERIFY(!world.Apps.IsRunning(running));
    QVERIFY(window->isVisible());
    const int rebuilt = RowNamed(list, "Adobe InDesign 2025");
    QVERIFY(list.Cell(rebuilt, 2).isEmpty());
    QCOMPARE(list.Cell(list.ListIndex(), 0), QString("Adobe InDesign 2024"));
    QVERIFY(!window->PushButtonQuit()->isEnabled());
    QCOMPARE(window->PushButtonOpen()->text(), QString("Open with 2024"));
    QVERIFY(window->LabelMsg()->text().isEmpty());
  }

  void quitIgnoredEndsWithTheAlertAfter900Ticks() {
    ChooserWorld world;
    world.Add("19.0.1");
    TestWorld::BundleSpec spec = TestWorld::StandardSpec("20.0.1");
    spec.ignoreQuit = true;
    const pid_t deaf = world.Run(world.Add(spec));
    auto window = world.OpenWindow(19, 0);
    ClickRow(*window->AppList(), RowNamed(*window->AppList(), "Adobe InDesign 2025"));

    // Every attempt takes 450 ticks: 0, 450 and exactly 900 are not above the limit, so
    // three attempts run before the fourth check gives up.
    int64_t ticks = 1000;
    System::SetTickSource([&ticks] { return ticks; });
    QuitCommands commands;
    commands.OnEach = [&ticks] { ticks += 450; };
    ModalAnswerer answerer;
    answerer.Press("Quit Vorn Id");
    Press(window->PushButtonQuit());

    QCOMPARE(commands.Lines.size(), 3);
    QCOMPARE(answerer.Shown().size(), 1);
    QCOMPARE(answerer.Shown().first().Text, QString("15 seconds elapsed."));
    QCOMPARE(answerer.Shown().first().InformativeText, QString("Manually quit InDesign."));
    QVERIFY(!answerer.Shown().first().HasParent);
    QVERIFY(EventLoop::IsQuitting());
    QVERIFY(world.Apps.IsRunning(deaf));
    EventLoop::ResetQuitForTests();
  }

  void quitAttemptsShowTheWindowBusy_data() {
    QTest::addColumn<bool>("deaf");
    QTest::newRow("InDesign quits") << false;
    QTest::newRow("InDesign ignores the quit until the time-out") << true;
  }

  void quitAttemptsShowTheWindowBusy() {
    QFETCH(bool, deaf);
    ChooserWorld world;
    world.Add("19.0.1");
    TestWorld::BundleSpec spec = TestWorld::StandardSpec("20.0.1");
    spec.ignoreQuit = deaf;
    world.Run(world.Add(spec));
    auto window = world.OpenWindow(19, 0);
    QPushButton* quit = window->PushButtonQuit();
    ClickRow(*window->AppList(), RowNamed(*window->AppList(), "Adobe InDesign 2025"));
    QVERIFY(quit->isEnabled());
    // The button as the window draws it disabled, which looks other than enabled.
    quit->setEnabled(false);
    const QImage disabled = Settled(*quit);
    quit->setEnabled(true);
    QVERIFY(disabled != Settled(*quit));

    int64_t ticks = 0;
    System::SetTickSource([&ticks] { return ticks; });
    QuitCommands commands;
    QList<bool> busy;
    QList<QImage> shown;
    commands.OnEach = [&] {
      ticks += 450;
      busy << WaitCursorShown();
      shown << OnScreen(*quit);
    };
    ModalAnswerer answerer;
    bool busyAtTheAlert = true;
    // Asked while the time-out alert is up, just before it is answered.
    answerer.PressWhen("Quit Vorn Id", [&busyAtTheAlert] {
      busyAtTheAlert = QApplication::overrideCursor() != nullptr;
      return true;
    });
    Press(quit);

    QCOMPARE(commands.Lines.size(), deaf ? 3 : 1);
    QCOMPARE(answerer.Shown().size(), deaf ? 1 : 0);
    QVERIFY2(!busy.contains(false), "the wait cursor did not show during an attempt");
    for (const QImage& attempt : shown) QVERIFY2(attempt == disabled, "the pressed Quit button was not drawn disabled");
    QVERIFY2(!QApplication::overrideCursor(), "the wait cursor stayed after the attempts");
    if (deaf) {
      QVERIFY2(!busyAtTheAlert, "the wait cursor stayed over the time-out alert");
      QVERIFY(EventLoop::IsQuitting());
      EventLoop::ResetQuitForTests();
    }
  }

  void quitCommandCarriesAnyPathAsOneArgument_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("blank") << "/Applications/Adobe InDesign 2024/Adobe InDesign 2024.app";
    QTest::newRow("single quote") << "/Applications/Tom's InDesign/Adobe InDesign 2024.app";
    QTest::newRow("double quote") << "/Applications/\"x\"/Adobe InDesign 2024.app";
    QTest::newRow("command substitution") << "/Applications/$(echo pwned)/A.app";
    QTest::newRow("back-quotes") << "/Applications/`echo pwned`/A.app";
    QTest::newRow("semicolon and and") << "/Applications/a'; echo pwned && '/A.app";
    QTest::newRow("new line") << "/Applications/a\nb/A.app";
    QTest::newRow("Japanese") << QString::fromUtf8("/Applications/日本語のフォルダ/A.app");
  }

  void quitCommandCarriesAnyPathAsOneArgument() {
    QFETCH(QString, path);
    ChooserWorld world;
    auto window = world.EmptyWindow(19, 0, true);
    QuitCommands commands;
    // Not running: one attempt, then done.
    QVERIFY(window->QuitTheApp(FolderItem(path)));
    QCOMPARE(commands.Lines.size(), 1);
    QCOMPARE(OsascriptArguments(commands.Lines.first()),
             (QStringList{"-e", "on run {AppPath}\n\tquit application AppPath\n\tdelay 1\nend run", path}));
  }
};

VORNID_QTEST_MAIN(Window1OpenQuitTest)
#include "window1_open_quit_test.moc"

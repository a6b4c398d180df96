// The preferences window: one at a time, its box shows the always-show setting when the
// window opens and changes it at once.
#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "app/preferences.h"
#include "tests/support/scoped_home.h"
#include "tests/support/test_app.h"
#include "ui/main_menu_bar.h"
#include "ui/window_prefs.h"

namespace {

WindowPrefs* ChoosePreferences() {
  MainMenuBar::Instance()->FindItem("FilePreferences")->trigger();
  WindowPrefs* window = WindowPrefs::Current();
  return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

int OpenPreferencesWindows() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<WindowPrefs*>(widget) && widget->isVisible()) ++count;
  return count;
}

}  // namespace

class WindowPrefsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    if (WindowPrefs::Current()) WindowPrefs::Current()->close();
    QTRY_VERIFY(!WindowPrefs::Current());
    Preferences::pIsAlwaysShowNotification = false;
  }

  void choosingTwiceShowsOneWindow() {
    WindowPrefs* first = ChoosePreferences();
    QVERIFY(first);
    QCOMPARE(ChoosePreferences(), first);
    QCOMPARE(OpenPreferencesWindows(), 1);
    QCOMPARE(first->windowTitle(), QString("Vorn Id - Preferences"));
    QCOMPARE(first->CheckBox1()->text(), QString("Always show the notification window"));
  }

  void theBoxShowsTheSettingWhenTheWindowOpens_data() {
    QTest::addColumn<bool>("setting");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;  // not the box's design state, which is checked
  }
  void theBoxShowsTheSettingWhenTheWindowOpens() {
    QFETCH(bool, setting);
    Preferences::pIsAlwaysShowNotification = setting;
    WindowPrefs* window = ChoosePreferences();
    QVERIFY(window);
    QCOMPARE(window->CheckBox1()->isChecked(), setting);
    QCOMPARE(Preferences::pIsAlwaysShowNotification, setting);

    // A setting changed while the window is closed is read again by the next window.
    window->close();
    QTRY_VERIFY(!WindowPrefs::Current());
    Preferences::pIsAlwaysShowNotification = !setting;
    window = ChoosePreferences();
    QVERIFY(window);
    QCOMPARE(window->CheckBox1()->isChecked(), !setting);
  }

  void clickingTheBoxChangesTheSettingAtOnce() {
    WindowPrefs* window = ChoosePreferences();
    QVERIFY(window);
    QCheckBox* box = window->CheckBox1();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(box->isChecked());
    QCOMPARE(Preferences::pIsAlwaysShowNotification, true);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(Preferences::pIsAlwaysShowNotification, false);
  }

  // The box's last state is what the settings file holds after the quit.
  void theSettingFileHoldsTheBoxAfterTheQuit_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("saved");
    QTest::newRow("on") << 1 << true;
    QTest::newRow("on and off again") << 2 << false;
  }
  void theSettingFileHoldsTheBoxAfterTheQuit() {
    QFETCH(int, clicks);
    QFETCH(bool, saved);
    ScopedHome home;
    Preferences::Raed();
    QVERIFY(Preferences::Prefs);
    WindowPrefs* window = ChoosePreferences();
    QVERIFY(window);
    QVERIFY(!window->CheckBox1()->isChecked());
    for (int i = 0; i < clicks; ++i) QTest::keyClick(window->CheckBox1(), Qt::Key_Space);
    // What the application runs when it quits.
    App::instance()->Event_Close();

    QFile file(home.ApplicationSupport() + "/Vorn Id/Vorn Id.pref");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(settings.value("IsAlwaysShowNotification"), QJsonValue(saved));
  }

  void theWindowHasTheDesignedSizeAndButtons() {
    WindowPrefs* window = ChoosePreferences();
    QVERIFY(window);
    QCOMPARE(window->centralWidget()->size(), QSize(465, 94));
    QCOMPARE(window->CheckBox1()->geometry(), QRect(40, 35, 411, 20));
    QCOMPARE(window->minimumSize(), window->maximumSize());  // not resizable
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  }
};

VORNID_QTEST_MAIN(WindowPrefsTest)
#include "window_prefs_test.moc"

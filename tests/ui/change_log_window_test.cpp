// The change-log window: one at a time, a fresh page address per window, and a page
// that never shows a context menu.
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "build_config.h"
#include "tests/support/test_app.h"
#include "ui/change_log_window.h"
#include "ui/main_menu_bar.h"

namespace {

// Records the page addresses the views ask for and keeps the tests off the network.
class PageRequests : public QWebEngineUrlRequestInterceptor {
 public:
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame) return;
    Addresses.append(info.requestUrl().toString());
    if (info.requestUrl().scheme() != "file") info.block(true);
  }
  QStringList Addresses;
};

ChangeLogWindow* ChooseChangeLog() {
  MainMenuBar::Instance()->FindItem("HelpChangeLog")->trigger();
  ChangeLogWindow* window = ChangeLogWindow::Current();
  return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

QVariant RunScript(QWebEnginePage* page, const QString& script) {
  QVariant result;
  bool done = false;
  page->runJavaScript(script, [&](const QVariant& value) {
    result = value;
    done = true;
  });
  if (!QTest::qWaitFor([&] { return done; }, 20000)) return QStringLiteral("no answer");
  return result;
}

bool Load(QWebEngineView* view, const QUrl& address) {
  QSignalSpy finished(view, &QWebEngineView::loadFinished);
  view->load(address);
  return finished.wait(20000) && finished.first().first().toBool();
}

// Whether a context-menu event on the page's body had its default handling cancelled.
const char kContextMenuIsCancelled[] =
    "(function(){ var e = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});"
    " document.body.dispatchEvent(e); return e.defaultPrevented; })()";

}  // namespace

class ChangeLogWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&mRequests); }

  void cleanup() {
    if (ChangeLogWindow::Current()) ChangeLogWindow::Current()->close();
    QTRY_VERIFY(!ChangeLogWindow::Current());
    mRequests.Addresses.clear();
  }

  void reopeningRequestsANewAddress() {
    const QRegularExpression address(
        "^https://" + QRegularExpression::escape(VORNID_CHANGELOG_HOST) +
        "/quib-vorn-id/change-log-ja\\.html\\?([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})$");

    ChangeLogWindow* window = ChooseChangeLog();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Change Log"));
    QTRY_COMPARE(mRequests.Addresses.size(), 1);
    // Choosing it again while it is open brings the same window, without a new load.
    QCOMPARE(ChooseChangeLog(), window);
    QTest::qWait(200);
    QCOMPARE(mRequests.Addresses.size(), 1);

    window->close();
    QTRY_VERIFY(!ChangeLogWindow::Current());
    QVERIFY(ChooseChangeLog());
    QTRY_COMPARE(mRequests.Addresses.size(), 2);

    const QRegularExpressionMatch first = address.match(mRequests.Addresses[0]);
    const QRegularExpressionMatch second = address.match(mRequests.Addresses[1]);
    QVERIFY2(first.hasMatch(), qPrintable(mRequests.Addresses[0]));
    QVERIFY2(second.hasMatch(), qPrintable(mRequests.Addresses[1]));
    QVERIFY(first.captured(1) != second.captured(1));
  }

  // The script reaches every document the view loads, not only the first.
  void everyPageCancelsItsContextMenu() {
    QTemporaryDir pages;
    QVERIFY(pages.isValid());
    QStringList names{"first.html", "second.html"};
    for (const QString& name : names) {
      QFile file(pages.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("<html><body><h1>Change Log</h1><p>2.4.1: fixes.</p></body></html>");
    }
    ChangeLogWindow* window = ChooseChangeLog();
    QVERIFY(window);
    QWebEngineView* view = window->HTMLViewer1();
    for (const QString& name : names) {
      QVERIFY(Load(view, QUrl::fromLocalFile(pages.filePath(name))));
      QCOMPARE(RunScript(view->page(), kContextMenuIsCancelled), QVariant(true));
    }

    // The same page in a view without the script keeps its context menu: the check
    // above sees the script, not the page.
    QWebEngineView plain;
    plain.resize(200, 100);
    plain.show();
    QVERIFY(Load(&plain, QUrl::fromLocalFile(pages.filePath(names[0]))));
    QCOMPARE(RunScript(plain.page(), kContextMenuIsCancelled), QVariant(false));
  }

  // A window that would open off the screen's top left and larger than the screen is
  // fitted into the available area as it opens.
  void openingFitsTheWindowIntoTheScreen() {
    ChangeLogWindow* window = ChangeLogWindow::Instance();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window->resize(area.width() + 300, area.height() + 200);
    window->move(area.x() - 150, area.y() - 100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->frameGeometry(), area);
  }

  void theViewFillsTheWindow() {
    ChangeLogWindow* window = ChooseChangeLog();
    QVERIFY(window);
    QCOMPARE(window->HTMLViewer1()->size(), QSize(600, 400));
    window->resize(window->width() + 100, window->height() + 50);
    QTRY_COMPARE(window->HTMLViewer1()->size(), QSize(700, 450));
  }

 private:
  PageRequests mRequests;
};

VORNID_QTEST_MAIN(ChangeLogWindowTest)
#include "change_log_window_test.moc"

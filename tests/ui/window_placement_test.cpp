// Keeping a window inside the available area of its screen, and hiding its title-bar
// buttons.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "tests/support/test_app.h"
#include "ui/window_ex.h"

Q_DECLARE_METATYPE(QRect)

class WindowPlacementTest : public QObject {
  Q_OBJECT

  QRect area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

 private slots:
  void windowOnItsScreen() {
    QWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(WindowEx::GetWindowScreen(&w), w.screen());
    QCOMPARE(WindowEx::GetWindowScreen(nullptr), QGuiApplication::primaryScreen());
  }

  // Rectangles relative to the available area's top left; the area is W x H.
  void adjustWindow_data() {
    QTest::addColumn<QRect>("before");
    QTest::addColumn<QRect>("after");
    const int W = area().width();
    const int H = area().height();
    QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << QRect(100, 100, 300, 200);
    QTest::newRow("above the top moves down") << QRect(100, -50, 300, 200) << QRect(100, 0, 300, 200);
    QTest::newRow("above the top and below the bottom") << QRect(100, -50, 300, H + 10) << QRect(100, 0, 300, H);
    QTest::newRow("left of the left edge") << QRect(-30, 100, 300, 200) << QRect(0, 100, 300, 200);
    QTest::newRow("left and wider than the area") << QRect(-30, 100, W + 100, 200) << QRect(0, 100, W, 200);
    QTest::newRow("past the right edge moves left") << QRect(W - 200, 100, 300, 200) << QRect(W - 300, 100, 300, 200);
    QTest::newRow("past the right and too wide") << QRect(100, 100, W + 100, 200) << QRect(0, 100, W, 200);
    QTest::newRow("past the bottom moves up") << QRect(100, H - 100, 300, 200) << QRect(100, H - 200, 300, 200);
    QTest::newRow("past the bottom and too tall") << QRect(100, 100, 300, H + 50) << QRect(100, 0, 300, H);
  }

  void adjustWindow() {
    QFETCH(QRect, before);
    QFETCH(QRect, after);
    QWidget w;
    w.setMinimumSize(100, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint origin = area().topLeft();
    WindowEx::SetWindowBounds(&w, before.x() + origin.x(), before.y() + origin.y(), before.width(), before.height());
    QCOMPARE(w.frameGeometry(), before.translated(origin));
    WindowEx::AdjustWindow(&w);
    QCOMPARE(w.frameGeometry(), after.translated(origin));
  }

  void hideAllButton() {
    QWidget w;
    w.setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                     Qt::WindowFullscreenButtonHint);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    WindowEx::HideAllButton(&w);
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowFullscreenButtonHint));
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(w.isVisible());
  }
};

VORNID_QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"

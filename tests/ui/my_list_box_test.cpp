// The application list box: striped rows with thin lines in both appearances, nothing
// of its own under a selected row, the Finder-like order, and its change event.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/test_app.h"
#include "ui/my_list_box.h"

namespace {

QPalette DarkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  p.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::WindowText, Qt::white);
  return p;
}

}  // namespace

class MyListBoxTest : public QObject {
  Q_OBJECT

  // A list of three rows at 450 x 200 with columns "*,90,64", drawn into an image.
  struct Drawn {
    myListBox list;
    QImage image;
    explicit Drawn(int selectedRow = -1) {
      list.SetColumnWidths("*,90,64");
      list.resize(450, 200);
      for (const char* name : {"Adobe InDesign 2023", "Adobe InDesign 2024", "Adobe InDesign 2025"}) list.AddRow(name);
      if (selectedRow >= 0) list.SetListIndex(selectedRow);
      image = list.viewport()->grab().toImage();
    }
    QRgb At(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }
  };

 private slots:
  void cleanup() { QApplication::setPalette(QPalette()); }

  void stripesAndLines_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<uint>("odd");
    QTest::addColumn<uint>("line");
    QTest::newRow("light") << false << 0xF1F2F2u << 0xD5D5D5u;
    QTest::newRow("dark") << true << 0x1F1F1Fu << 0x333333u;
  }

  void stripesAndLines() {
    QFETCH(bool, dark);
    QFETCH(uint, odd);
    QFETCH(uint, line);
    if (dark) QApplication::setPalette(DarkPalette());
    Drawn d;
    const int col0Right = d.list.columnWidth(0) - 1;
    const int col1Right = col0Right + 90;
    const int lastRight = col1Right + 64;
    // Row 1 (odd) is striped; row 0 (even) is the nearly clear white over the base in
    // the light appearance, 0x171717 in the dark one.
    QCOMPARE(d.At(100, 26 + 10), odd);
    QCOMPARE(d.At(100, 10), dark ? 0x171717u : 0xFFFFFFu);
    // The line under each cell is at y = 25 of a 26-point row.
    QCOMPARE(d.At(100, 25), line);
    QCOMPARE(d.At(100, 26 + 25), line);
    QCOMPARE(d.At(100, 24), dark ? 0x171717u : 0xFFFFFFu);
    // Columns 0 and 1 get a line at their right edge; the last column none.
    QCOMPARE(d.At(col0Right, 10), line);
    QCOMPARE(d.At(col1Right, 10), line);
    QVERIFY(d.At(lastRight, 10) != line);
    QVERIFY(d.At(lastRight - 1, 10) != line);
  }

  void selectedRowGetsNoStripesOrLines() {
    Drawn d(1);
    const QRgb highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb() & 0xFFFFFF;
    const QRgb inactive = QApplication::palette().color(QPalette::Inactive, QPalette::Highlight).rgb() & 0xFFFFFF;
    const QRgb middle = d.At(100, 26 + 10);
    QVERIFY(middle == highlight || middle == inactive);
    QVERIFY(d.At(100, 26 + 25) != 0xD5D5D5u);
    QVERIFY(d.At(d.list.columnWidth(0) - 1, 26 + 10) != 0xD5D5D5u);
    QImage scratch(10, 10, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    QVERIFY(d.list.Event_CellBackgroundPaint(painter, QRect(0, 0, 10, 10), 1, 0));
    QVERIFY(!d.list.Event_CellBackgroundPaint(painter, QRect(0, 0, 10, 10), 0, 0));
  }

  // With nothing selected, the row the view makes current when the list gets the focus
  // looks like any other row.
  void noCurrentRowFrame() {
    QWidget window;
    myListBox list(&window);
    list.SetColumnWidths("*,90,64");
    list.resize(450, 200);
    for (const char* name : {"Adobe InDesign 2023", "Adobe InDesign 2024"}) list.AddRow(name);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    list.setFocus(Qt::TabFocusReason);
    QVERIFY(list.hasFocus());
    QVERIFY(list.currentIndex().isValid());
    QCOMPARE(list.ListIndex(), -1);
    const QImage withCurrentRow = list.viewport()->grab().toImage();
    list.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    QVERIFY(list.hasFocus());
    QCOMPARE(withCurrentRow, list.viewport()->grab().toImage());
  }

  void finderCompare_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("9 before 15") << "9.0"
                                 << "15.0" << -1;
    QTest::newRow("15 after 10") << "15.0"
                                 << "10.0" << 1;
    QTest::newRow("13.1 before 13.10") << "13.1"
                                       << "13.10" << -1;
    QTest::newRow("13.2 before 13.10") << "13.2"
                                       << "13.10" << -1;
    QTest::newRow("equal") << "19.0.1"
                           << "19.0.1" << 0;
    QTest::newRow("8.0.2 before 10.0") << "8.0.2"
                                       << "10.0" << -1;
  }

  void finderCompare() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    QCOMPARE(myListBox::FinderCompare(a, b), result);
  }

  void sortsByTheSortedColumn() {
    myListBox list;
    const QStringList versions{"15.0", "9.0", "10.0", "13.10", "13.1"};
    for (const QString& v : versions) {
      list.AddRow("v" + v);
      list.SetCell(list.LastIndex(), 1, v);
      list.SetCellTag(list.LastIndex(), 0, v);
    }
    list.SetColumnSortDirection(1, 1);
    list.SetSortedColumn(1);
    list.Sort();
    QStringList sorted;
    for (int row = 0; row < list.ListCount(); ++row) {
      sorted << list.Cell(row, 1);
      QCOMPARE(list.CellTag(row, 0).toString(), list.Cell(row, 1));  // tags travel with their rows
    }
    QCOMPARE(sorted, QStringList({"9.0", "10.0", "13.1", "13.10", "15.0"}));
  }

  // Setting the selection in code raises Change as the user's selection does, also for
  // the row that is already selected.
  void changeRaisedOnEverySelection() {
    myListBox list;
    list.AddRow("a");
    list.AddRow("b");
    QSignalSpy change(&list, &myListBox::Change);
    list.SetListIndex(1);
    QCOMPARE(change.count(), 1);
    list.SetListIndex(1);
    QCOMPARE(change.count(), 2);
    QCOMPARE(list.ListIndex(), 1);
    list.SetListIndex(-1);
    QCOMPARE(list.ListIndex(), -1);
    QCOMPARE(change.count(), 3);
    list.setCurrentItem(list.topLevelItem(0));  // as a click would
    QCOMPARE(change.count(), 4);
    QCOMPARE(list.SelectedRowIndex(), 0);
    list.DeleteAllRows();
    QCOMPARE(change.count(), 5);
    QCOMPARE(list.ListIndex(), -1);
    QCOMPARE(list.LastIndex(), -1);
  }

  void keysReachTheOwnerFirst() {
    myListBox list;
    list.AddRow("a");
    list.AddRow("b");
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QString seen;
    connect(&list, &myListBox::KeyDown, this, [&](const QString& key, bool* handled) {
      seen = key;
      *handled = true;
    });
    QTest::keyClick(&list, Qt::Key_Up);
    QCOMPARE(seen.toUtf8().toHex().toUpper(), QByteArray("1E"));
    QCOMPARE(list.ListIndex(), -1);  // handled: the list did not move
  }

  // Keys the owner leaves to the list: Down Arrow with nothing selected selects the
  // first row, also once the list has the focus; from a selected row the arrows move
  // one row.
  void downArrowWithNothingSelectedTakesTheFirstRow() {
    myListBox list;
    for (const char* name : {"a", "b", "c"}) list.AddRow(name);
    list.show();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    list.setFocus();
    QVERIFY(list.hasFocus());
    QSignalSpy change(&list, &myListBox::Change);

    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.ListIndex(), 0);
    QCOMPARE(change.count(), 1);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.ListIndex(), 1);
    QTest::keyClick(&list, Qt::Key_Up);
    QCOMPARE(list.ListIndex(), 0);
    QCOMPARE(change.count(), 3);
  }

  // With nothing selected the keys start before the first row, although the view makes
  // the first row current as the list takes the focus: Home and Page Up select the first
  // row, End and Page Down the last, typed text the first match from the top. A key that
  // selects nothing leaves the other keys as they were. The list shows seven rows: from
  // that unseen current row the view's own Page Down would stop a page down in 21 rows,
  // and its End would stay where it is in a list of one.
  void keysWithNothingSelected_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("selected");
    QTest::newRow("Home") << 3 << QKeySequence(Qt::Key_Home) << 0;
    QTest::newRow("Page Up") << 3 << QKeySequence(Qt::Key_PageUp) << 0;
    QTest::newRow("End") << 3 << QKeySequence(Qt::Key_End) << 2;
    QTest::newRow("Page Down") << 3 << QKeySequence(Qt::Key_PageDown) << 2;
    QTest::newRow("typed a") << 3 << QKeySequence(Qt::Key_A) << 0;
    QTest::newRow("typed z, then Left Arrow") << 3 << QKeySequence(Qt::Key_Z, Qt::Key_Left) << -1;
    QTest::newRow("Page Down, 21 rows") << 21 << QKeySequence(Qt::Key_PageDown) << 20;
    QTest::newRow("End, one row") << 1 << QKeySequence(Qt::Key_End) << 0;
  }

  void keysWithNothingSelected() {
    QFETCH(int, rows);
    QFETCH(QKeySequence, keys);
    QFETCH(int, selected);
    myListBox list;
    list.resize(450, 200);
    // Adobe InDesign 2025 and the years before it, oldest first.
    for (int row = 0; row < rows; ++row) list.AddRow(QString("Adobe InDesign %1").arg(2026 - rows + row));
    list.show();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    list.setFocus();
    QVERIFY(list.currentIndex().isValid());
    QCOMPARE(list.ListIndex(), -1);
    QSignalSpy change(&list, &myListBox::Change);

    QTest::keySequence(&list, keys);
    QCOMPARE(list.ListIndex(), selected);
    QCOMPARE(change.count(), selected == -1 ? 0 : 1);
  }

  void rowHeightAndText() {
    myListBox list;
    list.resize(450, 200);
    list.AddRow("Adobe InDesign 2024");
    list.SetCell(0, 2, "Booting");
    QCOMPARE(list.visualItemRect(list.topLevelItem(0)).height(), 26);
    QCOMPARE(list.Cell(0, 0), QString("Adobe InDesign 2024"));
    QCOMPARE(list.Cell(0, 1), QString());
    QCOMPARE(list.Cell(0, 2), QString("Booting"));
    QCOMPARE(list.Cell(5, 0), QString());
  }
};

VORNID_QTEST_MAIN(MyListBoxTest)
#include "my_list_box_test.moc"

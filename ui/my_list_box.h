#pragma once
// The chooser window's application list: rows of cells with tags, a picture per row,
// striped backgrounds with thin lines, and a Finder-like numeric-aware sort.
// Rows and columns are numbered from 0; -1 means "no row".
#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QString>
#include <QTreeWidget>
#include <QVariant>
#include <functional>

class myListBox : public QTreeWidget {
  Q_OBJECT
 public:
  explicit myListBox(QWidget* parent = nullptr);

  void DeleteAllRows();
  // Appends a row whose column 0 holds text; the other cells are empty.
  void AddRow(const QString& text);
  // The index of the row added last.
  int LastIndex() const { return mLastIndex; }
  int ListCount() const;
  int ColumnCount() const { return columnCount(); }

  QString Cell(int row, int column) const;
  void SetCell(int row, int column, const QString& text);
  QVariant CellTag(int row, int column) const;
  void SetCellTag(int row, int column, const QVariant& tag);
  void SetRowPicture(int row, const QIcon& picture);

  // 1 ascending, -1 descending.
  void SetColumnSortDirection(int column, int direction);
  void SetSortedColumn(int column) { mSortedColumn = column; }
  // Orders the rows by Event_CompareRows on the sorted column.
  void Sort();

  int DefaultRowHeight() const { return mDefaultRowHeight; }
  void SetDefaultRowHeight(int height);

  // The selected row, -1 for none. Setting it raises Change, also when the row is the
  // one already selected.
  int ListIndex() const;
  void SetListIndex(int row);
  int SelectedRowIndex() const { return ListIndex(); }
  // Selects the row whose text starts with what was typed; with no row selected, the
  // first such row from the top.
  void keyboardSearch(const QString& search) override;

  // Comma-separated widths in points; "*" takes the width the others leave ("*,90,64").
  void SetColumnWidths(const QString& widths);

  // 0 left, 1 left, 2 centre, 3 right.
  void SetColumnAlignment(int column, int alignment);
  // Redraws a cell; -1 for every row or column.
  void InvalidateCell(int row, int column);

  // The Finder's order of two texts: runs of digits compare by value. -1, 0 or 1.
  static int FinderCompare(const QString& a, const QString& b);
  // The row comparison used by Sort; always handled.
  bool Event_CompareRows(int row1, int row2, int column, int& result) const;

  // Paints a cell's background: stripes by row parity and thin lines, nothing for a
  // selected row. Returns true when the cell is left to the selection's own drawing.
  bool Event_CellBackgroundPaint(QPainter& g, const QRect& cell, int row, int column) const;

  // Decides a cell's text colour before CellTextPaint is raised; unset, or an invalid
  // colour, keeps the palette's.
  std::function<QColor(int row, int column)> CellTextColor;

 signals:
  void Change();
  void DoubleClick();
  // A click on a cell, before the list selects its row.
  void CellClick(int row, int column);
  // A key, before the list handles it; set *handled to keep it from the list.
  void KeyDown(const QString& key, bool* handled);
  // Raised after the list has painted a cell's background; set *handled to keep the
  // list's result true.
  void CellBackgroundPaint(QPainter* g, int row, int column, bool* handled);
  // Raised before a cell's text is drawn, with the painter's pen in the text colour
  // (x, y: where the text starts in the cell). A receiver may change the pen to change
  // the colour; set *handled when it has drawn the text itself.
  void CellTextPaint(QPainter* g, int row, int column, int x, int y, bool* handled);

 protected:
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class myListBoxDelegate;
  void selectRow(int row);
  QColor textColorFor(int row, int column, QColor color) const;

  int mLastIndex = -1;
  bool mSelectingInCode = false;
  QList<int> mColumnAlignment;
  int mSortedColumn = 0;
  int mDefaultRowHeight = 26;
  QList<int> mSortDirection;
};

#include "ui/my_list_box.h"

#include <QCollator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <numeric>

#include "ui/appearance.h"

namespace {

constexpr int kTagRole = Qt::UserRole + 1;

// Colours of the rows: 0xAARRGGBB with AA the transparency (0 opaque).
QColor FromTransparencyRgb(quint32 value) {
  QColor color = QColor::fromRgb(value & 0xFFFFFF);
  color.setAlpha(255 - int(value >> 24));
  return color;
}

constexpr quint32 kOddLight = 0x00F1F2F2;
constexpr quint32 kEvenLight = 0xF3FFFFFF;
constexpr quint32 kLineLight = 0x00D5D5D5;
constexpr quint32 kOddDark = 0x001F1F1F;
constexpr quint32 kEvenDark = 0x00171717;
constexpr quint32 kLineDark = 0x00333333;

// Keys that have no text of their own reach the handlers as the classic Mac character
// codes (Up Arrow is 0x1E).
QString KeyText(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      return QString(QChar(0x1C));
    case Qt::Key_Right:
      return QString(QChar(0x1D));
    case Qt::Key_Up:
      return QString(QChar(0x1E));
    case Qt::Key_Down:
      return QString(QChar(0x1F));
    case Qt::Key_Home:
      return QString(QChar(0x01));
    case Qt::Key_End:
      return QString(QChar(0x04));
    case Qt::Key_PageUp:
      return QString(QChar(0x0B));
    case Qt::Key_PageDown:
      return QString(QChar(0x0C));
    case Qt::Key_Return:
      return QString(QChar(0x0D));
    case Qt::Key_Enter:
      return QString(QChar(0x03));
    case Qt::Key_Tab:
      return QString(QChar(0x09));
    case Qt::Key_Backspace:
      return QString(QChar(0x08));
    case Qt::Key_Delete:
      return QString(QChar(0x7F));
    case Qt::Key_Escape:
      return QString(QChar(0x1B));
    default:
      return event->text();
  }
}

}  // namespace

// Draws the cells: the row height, the column alignment and the text colour the owner
// chooses; the background comes from myListBox::drawRow.
class myListBoxDelegate : public QStyledItemDelegate {
 public:
  explicit myListBoxDelegate(myListBox* list) : QStyledItemDelegate(list), mList(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(mList->DefaultRowHeight());
    return size;
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const int column = index.column();
    const int alignment = column < mList->mColumnAlignment.size() ? mList->mColumnAlignment[column] : 0;
    opt.displayAlignment = Qt::AlignVCenter | (alignment == 2   ? Qt::AlignHCenter
                                               : alignment == 3 ? Qt::AlignRight
                                                                : Qt::AlignLeft);
    // No current-row frame: with nothing selected it would make a row look chosen.
    opt.state &= ~QStyle::State_HasFocus;
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorRole role = selected ? QPalette::HighlightedText : QPalette::Text;
    const QColor start = opt.palette.color(role);

    painter->save();
    painter->setPen(mList->textColorFor(index.row(), column, start));
    bool handled = false;
    const QRect textRect = opt.widget->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    emit mList->CellTextPaint(painter, index.row(), column, textRect.x() - opt.rect.x(), textRect.y() - opt.rect.y(),
                              &handled);
    const QColor chosen = painter->pen().color();
    painter->restore();

    opt.palette.setColor(QPalette::Active, role, chosen);
    opt.palette.setColor(QPalette::Inactive, role, chosen);
    if (handled) opt.text.clear();
    // The row's own background is already painted; the cell adds no panel of its own
    // except the selection.
    if (!selected) opt.backgroundBrush = Qt::NoBrush;
    opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
  }

 private:
  myListBox* mList;
};

myListBox::myListBox(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(3);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setIndentation(0);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setDragEnabled(false);
  setDropIndicatorShown(false);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  setIconSize(QSize(18, 18));
  setItemDelegate(new myListBoxDelegate(this));
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (!mSelectingInCode) emit Change();
  });
}

void myListBox::DeleteAllRows() {
  const bool hadSelection = ListIndex() >= 0;
  mSelectingInCode = true;
  clear();
  mSelectingInCode = false;
  mLastIndex = -1;
  // The selection is gone with the rows: tell the owner, as a change by the user would.
  if (hadSelection) emit Change();
}

void myListBox::AddRow(const QString& text) {
  auto* item = new QTreeWidgetItem(this);
  item->setText(0, text);
  mLastIndex = indexOfTopLevelItem(item);
}

int myListBox::ListCount() const { return topLevelItemCount(); }

QString myListBox::Cell(int row, int column) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item ? item->text(column) : QString();
}

void myListBox::SetCell(int row, int column, const QString& text) {
  if (QTreeWidgetItem* item = topLevelItem(row)) item->setText(column, text);
}

QVariant myListBox::CellTag(int row, int column) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item ? item->data(column, kTagRole) : QVariant();
}

void myListBox::SetCellTag(int row, int column, const QVariant& tag) {
  if (QTreeWidgetItem* item = topLevelItem(row)) item->setData(column, kTagRole, tag);
}

void myListBox::SetRowPicture(int row, const QIcon& picture) {
  if (QTreeWidgetItem* item = topLevelItem(row)) item->setIcon(0, picture);
}

void myListBox::SetColumnSortDirection(int column, int direction) {
  while (mSortDirection.size() <= column) mSortDirection.append(1);
  mSortDirection[column] = direction < 0 ? -1 : 1;
}

void myListBox::Sort() {
  const int count = ListCount();
  if (count < 2 || mSortedColumn < 0 || mSortedColumn >= columnCount()) return;
  const int direction = mSortedColumn < mSortDirection.size() ? mSortDirection[mSortedColumn] : 1;
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    int result = 0;
    Event_CompareRows(a, b, mSortedColumn, result);
    return direction > 0 ? result < 0 : result > 0;
  });
  QList<QTreeWidgetItem*> items;
  for (int row : order) items.append(topLevelItem(row));
  mSelectingInCode = true;
  while (topLevelItemCount() > 0) takeTopLevelItem(0);
  addTopLevelItems(items);
  mSelectingInCode = false;
}

void myListBox::SetDefaultRowHeight(int height) {
  mDefaultRowHeight = height;
  doItemsLayout();
}

int myListBox::ListIndex() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void myListBox::selectRow(int row) {
  QTreeWidgetItem* item = topLevelItem(row);
  if (!item) {
    clearSelection();
    setCurrentIndex(QModelIndex());
    return;
  }
  setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollToItem(item);
}

void myListBox::SetListIndex(int row) {
  mSelectingInCode = true;
  selectRow(row);
  mSelectingInCode = false;
  // Raised once, whether or not the selection moved.
  emit Change();
}

void myListBox::SetColumnWidths(const QString& widths) {
  const QStringList parts = widths.split(',');
  for (int column = 0; column < columnCount() && column < parts.size(); ++column) {
    const QString part = parts[column].trimmed();
    if (part == "*") {
      header()->setSectionResizeMode(column, QHeaderView::Stretch);
    } else {
      header()->setSectionResizeMode(column, QHeaderView::Fixed);
      header()->resizeSection(column, part.toInt());
    }
  }
}

void myListBox::SetColumnAlignment(int column, int alignment) {
  while (mColumnAlignment.size() <= column) mColumnAlignment.append(0);
  mColumnAlignment[column] = alignment;
  viewport()->update();
}

void myListBox::InvalidateCell(int row, int column) {
  if (row < 0 || column < 0) {
    viewport()->update();
    return;
  }
  if (QTreeWidgetItem* item = topLevelItem(row)) viewport()->update(visualItemRect(item));
}

int myListBox::FinderCompare(const QString& a, const QString& b) {
  // The user's order; the C locale has no collation rules (and no numeric mode), so
  // English stands in for it.
  QLocale locale;
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
  QCollator collator(locale);
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  const int result = collator.compare(a, b);
  return result < 0 ? -1 : result > 0 ? 1 : 0;
}

bool myListBox::Event_CompareRows(int row1, int row2, int column, int& result) const {
  result = FinderCompare(Cell(row1, column), Cell(row2, column));
  return true;
}

bool myListBox::Event_CellBackgroundPaint(QPainter& g, const QRect& cell, int row, int column) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  if (item && item->isSelected()) return true;

  const bool dark = Appearance::IsDarkMode();
  const quint32 background = row % 2 == 1 ? (dark ? kOddDark : kOddLight) : (dark ? kEvenDark : kEvenLight);
  g.save();
  g.translate(cell.topLeft());
  g.setRenderHint(QPainter::Antialiasing, false);
  const int width = cell.width();
  const int height = cell.height();
  g.fillRect(QRect(0, 0, width, height), FromTransparencyRgb(background));
  g.setPen(QPen(FromTransparencyRgb(dark ? kLineDark : kLineLight), 0));
  const int y = height - 1;
  g.drawLine(0, y, width, y);
  if (column < ColumnCount() - 1) g.drawLine(width - 1, 0, width - 1, y);
  g.restore();

  bool handled = false;
  emit const_cast<myListBox*>(this)->CellBackgroundPaint(&g, row, column, &handled);
  return handled;
}

QColor myListBox::textColorFor(int row, int column, QColor color) const {
  const QColor chosen = CellTextColor ? CellTextColor(row, column) : QColor();
  return chosen.isValid() ? chosen : color;
}

void myListBox::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int row = index.row();
  for (int column = 0; column < columnCount(); ++column) {
    const QRect cell(header()->sectionViewportPosition(column), option.rect.y(), header()->sectionSize(column),
                     option.rect.height());
    Event_CellBackgroundPaint(*painter, cell, row, column);
  }
  QTreeWidget::drawRow(painter, option, index);
}

QItemSelectionModel::SelectionFlags myListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags command = QTreeWidget::selectionCommand(index, event);
  // A Command-click toggles the row in the view; on the selected row that would leave
  // nothing selected for the Command-double-click it starts. The row stays selected.
  const bool mouse = event && event->isPointerEvent();
  if (mouse && command.testFlag(QItemSelectionModel::Deselect) && selectionModel()->isSelected(index))
    return QItemSelectionModel::NoUpdate;
  return command;
}

void myListBox::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && event->button() == Qt::LeftButton) emit CellClick(index.row(), index.column());
  QTreeWidget::mousePressEvent(event);
}

void myListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit DoubleClick();
}

void myListBox::keyPressEvent(QKeyEvent* event) {
  bool handled = false;
  emit KeyDown(KeyText(event), &handled);
  if (handled) {
    event->accept();
    return;
  }
  // With no row selected, the keys start before the first row. The view keeps a current
  // row nobody sees, the first one, set as the list takes the focus: Down Arrow would
  // move one below it, and Home and Page Up would stay on it and select nothing.
  if (ListIndex() == -1 && ListCount() > 0) {
    const int key = event->key();
    const bool first = key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_PageUp;
    if (first || key == Qt::Key_End || key == Qt::Key_PageDown) {
      selectRow(first ? 0 : ListCount() - 1);
      event->accept();
      return;
    }
  }
  QTreeWidget::keyPressEvent(event);
}

void myListBox::keyboardSearch(const QString& search) {
  if (ListIndex() != -1) {
    QTreeWidget::keyboardSearch(search);
    return;
  }
  // Typed text with no row selected looks from the top: the view would look from the row
  // after its unseen current row. Without a match that row stays current, so that the
  // other keys act as before.
  const QModelIndex current = currentIndex();
  selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  QTreeWidget::keyboardSearch(search);
  if (!currentIndex().isValid()) selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

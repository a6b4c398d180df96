// Placeholders until the chooser window's frame, list and head are built.
#include <QPainter>

#include "ui/my_list_box.h"
#include "ui/window1.h"

myListBox::myListBox(QWidget* parent) : QTreeWidget(parent) {}
void myListBox::DeleteAllRows() {}
void myListBox::AddRow(const QString&) {}
int myListBox::ListCount() const { return 0; }
QString myListBox::Cell(int, int) const { return {}; }
void myListBox::SetCell(int, int, const QString&) {}
QVariant myListBox::CellTag(int, int) const { return {}; }
void myListBox::SetCellTag(int, int, const QVariant&) {}
void myListBox::SetRowPicture(int, const QIcon&) {}
void myListBox::SetColumnSortDirection(int, int) {}
void myListBox::Sort() {}
void myListBox::SetDefaultRowHeight(int height) { mDefaultRowHeight = height; }
int myListBox::ListIndex() const { return -1; }
void myListBox::SetListIndex(int) {}
void myListBox::SetColumnAlignment(int, int) {}
void myListBox::InvalidateCell(int, int) {}
int myListBox::FinderCompare(const QString&, const QString&) { return 0; }
bool myListBox::Event_CompareRows(int, int, int, int&) const { return true; }
bool myListBox::Event_CellBackgroundPaint(QPainter&, const QRect&, int, int) const { return false; }
void myListBox::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QTreeWidget::drawRow(painter, option, index);
}
void myListBox::mousePressEvent(QMouseEvent* event) { QTreeWidget::mousePressEvent(event); }
void myListBox::mouseDoubleClickEvent(QMouseEvent* event) { QTreeWidget::mouseDoubleClickEvent(event); }
void myListBox::keyPressEvent(QKeyEvent* event) { QTreeWidget::keyPressEvent(event); }

Window1::Window1(QWidget* parent) : QDialog(parent) {}
Window1::~Window1() = default;
myListBox* Window1::AppList() const { return nullptr; }
QPushButton* Window1::PushButtonOpen() const { return nullptr; }
QPushButton* Window1::PushButtonCancel() const { return nullptr; }
QFrame* Window1::Separator3() const { return nullptr; }
QCheckBox* Window1::CheckBox1() const { return nullptr; }
QCheckBox* Window1::CheckBox2() const { return nullptr; }
QPushButton* Window1::PushButtonQuit() const { return nullptr; }
QLabel* Window1::LabelFileName() const { return nullptr; }
QLabel* Window1::LabelAppName() const { return nullptr; }
Canvas* Window1::Canvas1() const { return nullptr; }
QFrame* Window1::Separator1() const { return nullptr; }
QLabel* Window1::LabelMsg() const { return nullptr; }
QFrame* Window1::Separator2() const { return nullptr; }
Canvas* Window1::Canvas2() const { return nullptr; }
void Window1::SetAppList() {}
void Window1::SetFileInfo() {}
void Window1::ReView() {}
void Window1::JudgeFile() {}
void Window1::Event_Open() {}
void Window1::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
void Window1::closeEvent(QCloseEvent* event) { QDialog::closeEvent(event); }
void Window1::reject() { QDialog::reject(); }
void Window1::Layout() {}
void Window1::CreateControls() {}
void Window1::_CreateControls0() {}

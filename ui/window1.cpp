#include "ui/window1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QWindow>

#include "app/app.h"
#include "app/event_loop.h"
#include "app/localized.h"
#include "platform/exceptions.h"
#include "ui/canvas.h"
#include "ui/design_layout.h"
#include "ui/elided_label.h"
#include "ui/main_menu_bar.h"
#include "ui/my_list_box.h"
#include "ui/window_ex.h"

namespace {

constexpr QSize kDesignSize(450, 390);
constexpr int kMaximumSize = 32000;

enum : int {
  L = DesignLayout::LockLeft,
  T = DesignLayout::LockTop,
  R = DesignLayout::LockRight,
  B = DesignLayout::LockBottom,
};

QFrame* NewSeparator(QWidget* parent) {
  auto* separator = new QFrame(parent);
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  return separator;
}

QLabel* NewLabel(QLabel* label, const QString& text, int pixelSize, Qt::Alignment alignment, const QColor& color) {
  label->setText(text);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  if (pixelSize > 0) {
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
  }
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  return label;
}

QPushButton* NewButton(QWidget* parent, const QString& caption, bool enabled) {
  auto* button = new QPushButton(caption, parent);
  // Return presses only the button made the default while the window runs.
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setEnabled(enabled);
  return button;
}

}  // namespace

FileClass& Window1::Record(int64_t idx) {
  FileClassArray& files = App::instance()->Files;
  if (idx < 0 || idx >= static_cast<int64_t>(files.size()) || !files[static_cast<size_t>(idx)])
    throw NilObjectException(QStringLiteral("The document record %1 does not exist.").arg(idx));
  return *files[static_cast<size_t>(idx)];
}

Window1::Window1(QWidget* parent) : QDialog(parent) {
  Layout();
  CreateControls();
}

Window1::~Window1() { delete mDesign; }

void Window1::Layout() {
  setObjectName("Window1");
  setWindowTitle(Localized::kNotificationWindowTitle());
  // A movable modal window without close, minimise, zoom or full-screen button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setSizeGripEnabled(false);

  mMenuBar = MainMenuBar::Instance()->WindowMenuBar(this);
  mContent = new QWidget(this);
  mContent->setObjectName("Content");
  mDesign = new DesignLayout(kDesignSize);

  const int bar = menuBarHeight();
  mMinWidth = kDesignSize.width();
  mMinHeight = kDesignSize.height();
  setMinimumSize(mMinWidth, mMinHeight + bar);
  setMaximumSize(kMaximumSize, kMaximumSize + bar);
  resize(kDesignSize.width(), kDesignSize.height() + bar);
}

void Window1::CreateControls() {
  _CreateControls0();
  Run([this] { AppList_Open(); });
}

void Window1::_CreateControls0() {
  QWidget* w = mContent;

  auto* appList = new myListBox(w);
  appList->setObjectName("AppList");
  appList->setFrameShape(QFrame::StyledPanel);
  appList->SetColumnWidths("*,90,64");
  appList->SetDefaultRowHeight(26);
  mDesign->Add(appList, {20, 109, 410, 129}, L | T | R | B);
  connect(appList, &myListBox::CellTextPaint, this,
          [this](QPainter* g, int row, int column, int x, int y, bool* handled) {
            Run([&] { *handled = AppList_CellTextPaint(*g, row, column, x, y); });
          });
  connect(appList, &myListBox::Change, this, [this] { Run([this] { AppList_Change(); }); });
  connect(appList, &myListBox::DoubleClick, this, [this] { Run([this] { AppList_DoubleClick(); }); });
  connect(appList, &myListBox::KeyDown, this,
          [this](const QString& key, bool* handled) { Run([&] { *handled = AppList_KeyDown(key); }); });
  connect(appList, &myListBox::CellClick, this,
          [this](int row, int column) { Run([&] { AppList_CellClick(row, column); }); });

  auto* open = NewButton(w, Localized::kOpen(), false);
  open->setObjectName("PushButtonOpen");
  mDesign->Add(open, {285, 250, 145, 20}, R | B);
  connect(open, &QPushButton::clicked, this, [this] { Run([this] { PushButtonOpen_Action(); }); });

  auto* cancel = NewButton(w, Localized::kCancel(), true);
  cancel->setObjectName("PushButtonCancel");
  mDesign->Add(cancel, {186, 250, 90, 20}, R | B);
  connect(cancel, &QPushButton::clicked, this, [this] { Run([this] { PushButtonCancel_Action(); }); });

  auto* separator3 = NewSeparator(w);
  separator3->setObjectName("Separator3");
  mDesign->Add(separator3, {20, 292, 410, 4}, L | R | B);

  auto* checkBox1 = new QCheckBox(Localized::kAllowOpenHigherVersion(), w);
  checkBox1->setObjectName("CheckBox1");
  mDesign->Add(checkBox1, {20, 308, 409, 20}, L | B);
  // The value changed, by the user or by code.
  connect(checkBox1, &QCheckBox::toggled, this, [this] { Run([this] { CheckBox1_Action(); }); });

  auto* checkBox2 = new QCheckBox(Localized::kAllowQuitButtonActiveted(), w);
  checkBox2->setObjectName("CheckBox2");
  mDesign->Add(checkBox2, {20, 340, 410, 20}, L | B);
  connect(checkBox2, &QCheckBox::toggled, this, [this] { Run([this] { CheckBox2_Action(); }); });

  auto* quit = NewButton(w, Localized::kQuit(), false);
  quit->setObjectName("PushButtonQuit");
  mDesign->Add(quit, {20, 250, 135, 20}, L | B);
  connect(quit, &QPushButton::clicked, this, [this] { Run([this] { PushButtonQuit_Action(); }); });

  const QColor black(0, 0, 0);
  // A long document name is shortened in the middle, so that names that differ only at
  // their end, and the extension, stay told apart.
  auto* fileName = NewLabel(new ElidedLabel(w), "file name", 0, Qt::AlignLeft, black);
  fileName->setObjectName("LabelFileName");
  mDesign->Add(fileName, {72, 13, 358, 20}, L | T | R);

  auto* appName = NewLabel(new QLabel(w), "app version", 17, Qt::AlignLeft, black);
  appName->setObjectName("LabelAppName");
  mDesign->Add(appName, {72, 40, 358, 24}, L | T | R);

  auto* canvas1 = new Canvas(w);
  canvas1->setObjectName("Canvas1");
  mDesign->Add(canvas1, {18, 13, 46, 46}, L | T);
  connect(canvas1, &Canvas::MouseDown, this,
          [this](int x, int y, bool* handled) { Run([&] { *handled = Canvas1_MouseDown(x, y); }); });
  connect(canvas1, &Canvas::MouseUp, this, [this](int x, int y) { Run([&] { Canvas1_MouseUp(x, y); }); });

  auto* separator1 = NewSeparator(w);
  separator1->setObjectName("Separator1");
  mDesign->Add(separator1, {20, 66, 410, 7}, L | T | R);

  auto* message = NewLabel(new QLabel(w), "message", 15, Qt::AlignHCenter, QColor(255, 0, 0));
  message->setObjectName("LabelMsg");
  mDesign->Add(message, {0, 78, 450, 24}, L | T | R);

  auto* separator2 = NewSeparator(w);
  separator2->setObjectName("Separator2");
  mDesign->Add(separator2, {68, 33, 362, 6}, L | T | R);

  auto* canvas2 = new Canvas(w);
  canvas2->setObjectName("Canvas2");
  mDesign->Add(canvas2, {15, 36, 32, 32}, L | T);

  // Tab order by the design's tab indexes.
  setTabOrder(appList, open);
  setTabOrder(open, cancel);
  setTabOrder(cancel, quit);
  setTabOrder(quit, checkBox1);
  setTabOrder(checkBox1, checkBox2);
}

void Window1::Run(const std::function<void()>& handler) {
  ++mHandlerDepth;
  EventLoop::Guard(handler);
  --mHandlerDepth;
}

int Window1::menuBarHeight() const {
  // A native (global) menu bar takes no room in the window.
  if (!mMenuBar || mMenuBar->isNativeMenuBar()) return 0;
  return mMenuBar->sizeHint().height();
}

int Window1::Width() const { return width(); }
int Window1::Height() const { return height() - menuBarHeight(); }
void Window1::SetHeight(int height) { resize(width(), height + menuBarHeight()); }
int Window1::MinWidth() const { return mMinWidth; }
int Window1::MinHeight() const { return mMinHeight; }
void Window1::SetMinHeight(int height) {
  mMinHeight = height;
  setMinimumHeight(height + menuBarHeight());
}

void Window1::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  FitWithFrame();
}

void Window1::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int bar = menuBarHeight();
  if (mMenuBar && bar > 0) mMenuBar->setGeometry(0, 0, width(), bar);
  mContent->setGeometry(0, bar, width(), height() - bar);
  mDesign->Apply(mContent->size());
  FitWithFrame();
}

void Window1::Event_Open() {
  WindowEx::HideAllButton(this);
  WindowEx::AdjustWindow(this);
}

void Window1::setVisible(bool visible) {
  // Before the window system gets the window: a window made taller than its screen asks
  // for that height, and a window manager's late answer brings it back after the fit.
  if (visible && !mOpened) WindowEx::LimitHeight(this);
  QDialog::setVisible(visible);
}

void Window1::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (mOpened) return;
  mOpened = true;
  EventLoop::Guard([this] { Event_Open(); });
  // A window manager frames the window (title bar, borders) only after it is shown, so
  // the fit above measured it without them; fit once more when they are known.
  mFitWithFramePending = windowHandle() && windowHandle()->frameMargins().isNull();
}

void Window1::FitWithFrame() {
  const QWindow* native = windowHandle();
  if (!mFitWithFramePending || !native || native->frameMargins().isNull()) return;
  // Once only: later moves and resizes are the user's.
  mFitWithFramePending = false;
  EventLoop::Guard([this] { WindowEx::AdjustWindow(this); });
}

void Window1::closeEvent(QCloseEvent* event) {
  // Closes asked for by the window's own handlers (a pick, Cancel) go through.
  if (mHandlerDepth > 0 && !event->spontaneous()) {
    QWidget::closeEvent(event);
    return;
  }
  // Any other close leaves the document unopened, as Cancel does; never an open
  // without a decision.
  if (!PushButtonCancel()->isEnabled()) {
    event->ignore();
    return;
  }
  PushButtonCancel()->click();
  event->accept();
}

void Window1::reject() {
  if (mHandlerDepth > 0) {
    QDialog::reject();
    return;
  }
  // Escape, or the system's request to dismiss the dialog: press Cancel.
  if (PushButtonCancel()->isEnabled()) PushButtonCancel()->click();
}

myListBox* Window1::AppList() const { return findChild<myListBox*>("AppList"); }
QPushButton* Window1::PushButtonOpen() const { return findChild<QPushButton*>("PushButtonOpen"); }
QPushButton* Window1::PushButtonCancel() const { return findChild<QPushButton*>("PushButtonCancel"); }
QFrame* Window1::Separator3() const { return findChild<QFrame*>("Separator3"); }
QCheckBox* Window1::CheckBox1() const { return findChild<QCheckBox*>("CheckBox1"); }
QCheckBox* Window1::CheckBox2() const { return findChild<QCheckBox*>("CheckBox2"); }
QPushButton* Window1::PushButtonQuit() const { return findChild<QPushButton*>("PushButtonQuit"); }
QLabel* Window1::LabelFileName() const { return findChild<QLabel*>("LabelFileName"); }
QLabel* Window1::LabelAppName() const { return findChild<QLabel*>("LabelAppName"); }
Canvas* Window1::Canvas1() const { return findChild<Canvas*>("Canvas1"); }
QFrame* Window1::Separator1() const { return findChild<QFrame*>("Separator1"); }
QLabel* Window1::LabelMsg() const { return findChild<QLabel*>("LabelMsg"); }
QFrame* Window1::Separator2() const { return findChild<QFrame*>("Separator2"); }
Canvas* Window1::Canvas2() const { return findChild<Canvas*>("Canvas2"); }

// The grey of unusable rows comes from the list's CellTextColor, which AppList_Open
// sets; the list draws the text itself.
bool Window1::AppList_CellTextPaint(QPainter&, int, int, int, int) { return false; }

// The document icon claims presses and does nothing with them.
bool Window1::Canvas1_MouseDown(int, int) { return true; }
void Window1::Canvas1_MouseUp(int, int) {}

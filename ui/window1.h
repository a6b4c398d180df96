#pragma once
// The chooser window: one per document that needs a decision, shown modally. It lists
// the installed InDesigns, marks which may open the document, warns about running
// versions, can quit a running InDesign, and ends with a pick or a cancel.
// Defined in window1.cpp (controls), window1_head.cpp, window1_choice.cpp and window1_open_quit.cpp.
#include <QDialog>
#include <cstdint>
#include <functional>

#include "platform/folder_item.h"

class myListBox;
class QPushButton;
class QCheckBox;
class QLabel;
class QFrame;
class QMenuBar;
class QPainter;
class DesignLayout;
class FileClass;

// A control that shows a picture (the document icon, the caution badge).
class Canvas;

class Window1 : public QDialog {
  Q_OBJECT
 public:
  explicit Window1(QWidget* parent = nullptr);
  ~Window1() override;

  // Set by its creator before the window is filled.
  int64_t idx = 0;
  bool IsBootingApp = false;
  bool IsBootingOtherApp = false;
  bool IsInstalled = false;
  bool NeedJudgment = false;

  // Controls.
  myListBox* AppList() const;
  QPushButton* PushButtonOpen() const;
  QPushButton* PushButtonCancel() const;
  QFrame* Separator3() const;
  QCheckBox* CheckBox1() const;
  QCheckBox* CheckBox2() const;
  QPushButton* PushButtonQuit() const;
  QLabel* LabelFileName() const;
  QLabel* LabelAppName() const;
  Canvas* Canvas1() const;
  QFrame* Separator1() const;
  QLabel* LabelMsg() const;
  QFrame* Separator2() const;
  Canvas* Canvas2() const;

  // The content area below the menu bar, in points; the design is 450 x 390. The
  // minimum is the one set here, also while WindowEx::SetWindowBounds has made the
  // window smaller to fit a small screen.
  int Width() const;
  int Height() const;
  void SetHeight(int height);
  int MinWidth() const;
  int MinHeight() const;
  void SetMinHeight(int height);

  // Filling and refreshing.
  void SetAppList();
  void SetFileInfo();
  void SetEaseUse();
  void ReView();
  void JudgeFile();

  // Choosing.
  void ListRowSelectedRun(int64_t row);
  void OpenWithSelectApp();
  bool ShowAlertIMixed();
  bool QuitTheApp(const FolderItem& app);

  // Control handlers.
  void AppList_Open();
  // Before a cell's text is drawn: g's pen is the text colour; true when drawn here.
  bool AppList_CellTextPaint(QPainter& g, int row, int column, int x, int y);
  void AppList_Change();
  void AppList_DoubleClick();
  bool AppList_KeyDown(const QString& key);
  bool AppList_CellClick(int row, int column);
  void PushButtonOpen_Action();
  void PushButtonCancel_Action();
  void CheckBox1_Action();
  void CheckBox2_Action();
  void PushButtonQuit_Action();
  bool Canvas1_MouseDown(int x, int y);
  void Canvas1_MouseUp(int x, int y);

  // The window's Open event: hides the title-bar buttons and fits it on its screen.
  void Event_Open();

  // Before the window is first shown, a window taller than its screen is made as tall
  // as the screen's available area.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The window has no close button: a close that the window's own handlers do not ask
  // for (the window manager, the Close menu item) counts as Cancel.
  void closeEvent(QCloseEvent* event) override;
  // Escape presses Cancel.
  void reject() override;

 private:
  // The document record App.Files(idx); throws NilObjectException when the batch holds
  // none at that index (its creator always gives one).
  static FileClass& Record(int64_t idx);

  void Layout();
  void CreateControls();
  void _CreateControls0();
  // Runs a control handler: its errors are reported, and closes it asks for are its own.
  void Run(const std::function<void()>& handler);
  int menuBarHeight() const;
  // Fits the window on its screen once more, on the first move or resize once the window
  // manager's frame around it is known: a frame that pushes the window off the screen
  // makes the window manager move it.
  void FitWithFrame();

  int mMinWidth = 0;
  int mMinHeight = 0;
  bool mOpened = false;
  bool mFitWithFramePending = false;
  int mHandlerDepth = 0;
  QMenuBar* mMenuBar = nullptr;
  QWidget* mContent = nullptr;
  DesignLayout* mDesign = nullptr;
};

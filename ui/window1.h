#pragma once
// The chooser window: one per document that needs a decision, shown modally. It lists
// the installed InDesigns, marks which may open the document, warns about running
// versions, can quit a running InDesign, and ends with a pick or a cancel.
#include <QDialog>
#include <cstdint>

#include "platform/folder_item.h"

class myListBox;
class QPushButton;
class QCheckBox;
class QLabel;
class QFrame;
class MenuItem;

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
  void AppList_Change();
  void AppList_DoubleClick();
  bool AppList_KeyDown(const QString& key);
  bool AppList_CellClick(int row, int column);
  void PushButtonOpen_Action();
  void PushButtonCancel_Action();
  void CheckBox1_Action();
  void CheckBox2_Action();
  void PushButtonQuit_Action();

  // The window's Open event: hides the title-bar buttons and fits it on its screen.
  void Event_Open();

 protected:
  void showEvent(QShowEvent* event) override;
  // The window has no close button: it ends only through Open or Cancel.
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();
  bool mOpened = false;
};

#pragma once
// The preferences window: one check box for the always-show setting. One window at a
// time; closing it destroys it.
#include <QMainWindow>

class QCheckBox;

class WindowPrefs : public QMainWindow {
  Q_OBJECT
 public:
  // The open preferences window, or a new one.
  static WindowPrefs* Instance();
  // The open one, or null.
  static WindowPrefs* Current();

  QCheckBox* CheckBox1() const;
  void CheckBox1_Action(QCheckBox* box);
  // Shows the setting as it is when the window opens.
  void Event_Open();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  WindowPrefs();
  void Layout();
  void CreateControls();
  void _CreateControls0();

  QWidget* mContent = nullptr;
  bool mOpened = false;
};

#pragma once
// Where the system has no global menu bar, a start without documents shows this small
// window so that the menus (About, Preferences, Change Log, Quit) stay reachable.
#include <QMainWindow>

class MenuHolderWindow : public QMainWindow {
  Q_OBJECT
 public:
  static MenuHolderWindow* Instance();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  MenuHolderWindow();
};

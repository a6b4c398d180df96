#pragma once
// The change-log window: the maker's change-log page in a web view that fills the
// window. One window at a time; each new window loads the page under a fresh UUID.
#include <QMainWindow>
#include <QString>

class QWebEngineView;

class ChangeLogWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The open change-log window, or a new one.
  static ChangeLogWindow* Instance();
  // The open one, or null.
  static ChangeLogWindow* Current();

  // The address of the page without its query: always https, on the configured host.
  static QString PageAddressWithoutQuery();

  QWebEngineView* HTMLViewer1() const;
  // Loads the page.
  void Event_Open();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ChangeLogWindow();
  void Layout();
  void CreateControls();
  void _CreateControls0();
  // A fresh UUID in upper-case text form, 36 characters.
  QString GetUUID() const;

  QWidget* mContent = nullptr;
  bool mOpened = false;
};

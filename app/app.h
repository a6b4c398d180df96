#pragma once
// The application object: the batch of handed-over documents, the drop timer that
// closes it, the application's events and the menu handlers it owns.
// Defined in app.cpp, judgement.cpp (judgement and launch) and menu_windows.cpp (the menu
// handlers that open windows, and their items' states).
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <cstdint>

#include "app/event_loop.h"
#include "build_config.h"
#include "inspection/file_class.h"
#include "platform/folder_item.h"

class MainMenuBar;
class ApplicationMenuItem;
namespace CocoaMenu {
class MenuItemBringAllToFront;
class MenuItemZoom;
class MenuItemMinimize;
}  // namespace CocoaMenu

// Closes a batch: every document event stops and restarts it, so it fires once, when
// the event loop is idle after the last document of a burst.
class DropTimer : public QTimer {
  Q_OBJECT
 public:
  explicit DropTimer(QObject* parent = nullptr);
  // 0: off; 1: fires once, Period milliseconds after it was started.
  void SetMode(int mode);
  void SetPeriod(int milliseconds) { setInterval(milliseconds); }
  void Event_Action();
};

class App : public QApplication {
  Q_OBJECT
 public:
  App(int& argc, char** argv);
  ~App() override;

  // The application object of the process.
  static App* instance() { return static_cast<App*>(QCoreApplication::instance()); }

  // Version data.
  static constexpr int MajorVersion = VORNID_MAJOR_VERSION;
  static constexpr int MinorVersion = VORNID_MINOR_VERSION;
  static constexpr int BugVersion = VORNID_BUG_VERSION;
  static constexpr int64_t NonReleaseVersion = VORNID_BUILD_NUMBER;
  static constexpr int StageCode = 0;
  static QString VersionText() { return QStringLiteral(VORNID_VERSION_TEXT); }

  // The batch, in arrival order until JudgeToOpen sorts it.
  FileClassArray Files;
  // True while document events still add records to the batch.
  bool CanAccepted = true;
  MainMenuBar* MenuBar = nullptr;

  // The running executable, inside the bundle's Contents/MacOS. Tests point it into a
  // copy of the built bundle.
  FolderItem ExecutableFile() const { return mExecutableFile; }
  void SetExecutableFile(const FolderItem& executable);
  // The bundle's Contents/Resources.
  FolderItem ResourcesFolder() const;

  // The framework's events.
  void Event_Open();
  void Event_EnableMenuItems();
  void Event_Close();
  void Event_OpenDocument(const FolderItem& item);
  bool _AppAbout_Action();
  bool _HelpChangeLog_Action();
  bool _FilePreferences_Action();
  void JudgeToOpen();

  // The drop timer; null until Event_Open creates it.
  DropTimer* t() const { return mDropTimer; }

  // Binds the menu handlers of App to their items by name.
  void _ApplicationAddMenuHandlers();
  // Queues Event_Open and then one document event per path, in this order.
  void Start(const QStringList& documents);
  // Runs Event_Close unless it has run already.
  void CloseOnce();

 protected:
  bool event(QEvent* event) override;
  bool notify(QObject* receiver, QEvent* event) override;
  // Watches a modal window while it keeps Preferences and Change Log off.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct AppTestPeer;
  void localizeMenuText();
  // Preferences and Change Log: off while a modal window is up.
  void EnableWindowMenuItems();
  void createNewWindow(int64_t idx, bool IsBootingApp, bool IsBootingOtherApp, bool IsInstalled, bool NeedJudgment);
  void OpenFile();
  void DeliverHeld();
  void ShowMenuHolderWhenIdle();

  friend class DropTimer;
  DropTimer* mDropTimer = nullptr;
  FolderItem mExecutableFile;
  bool mOpenStarted = false;
  bool mOpenReturned = false;
  // The drop timer fired before Event_Open had returned; it fires again afterwards.
  bool mDropActionHeld = false;
  bool mClosed = false;
  QStringList mHeldDocuments;
  // Documents of the batch that could not be read, not yet told of.
  QList<EventLoop::UnreadableDocument> mUnreadable;
};

// The items of the menu bar that App's events work on, looked up by name at each call.
CocoaMenu::MenuItemBringAllToFront* WindowBringAlltoFront();
CocoaMenu::MenuItemZoom* WindowZoom();
CocoaMenu::MenuItemMinimize* WindowMinimize();
ApplicationMenuItem* AppAbout();

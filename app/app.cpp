#include "app/app.h"

#include <QFileOpenEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "app/event_loop.h"
#include "app/general.h"
#include "app/localized.h"
#include "app/preferences.h"
#include "inspection/indesign.h"
#include "inspection/string_ex.h"
#include "platform/about_panel.h"
#include "platform/exceptions.h"
#include "platform/shell.h"
#include "ui/change_log_module.h"
#include "ui/cocoa_menu.h"
#include "ui/main_menu_bar.h"
#ifndef Q_OS_MACOS
#include "ui/menu_holder_window.h"
#endif
#include "ui/responder_chain.h"

namespace {
constexpr int64_t kMinimumSystemVersion = 101500;  // macOS 10.15
}

// ---- DropTimer ----

DropTimer::DropTimer(QObject* parent) : QTimer(parent) {
  setSingleShot(true);
  connect(this, &QTimer::timeout, this, [this] { EventLoop::Guard([this] { Event_Action(); }); });
}

void DropTimer::SetMode(int mode) {
  if (mode == 0)
    stop();
  else
    start();
}

void DropTimer::Event_Action() {
  App* app = App::instance();
  // A batch that closes while the start-up is still running (inside its icon-import
  // notice or an alert) waits until Event_Open has returned: the notice is answered and
  // the icons are imported first, and no batch is judged above a fatal alert.
  if (!app->mOpenReturned) {
    app->mDropActionHeld = true;
    return;
  }
  // One that closes while an error alert is up (of an unhandled error, or the one below
  // while more documents arrive) waits until the alert has been answered, so that no
  // chooser window comes up beside it and no launch or quit goes on under it.
  if (EventLoop::DeferUntilErrorRead([this] { SetMode(1); })) return;
  // The documents that cannot be read are told of in one alert before the batch is
  // judged. Documents still arrive while it is up; the batch closes once more after it,
  // with another alert for any more that cannot be read.
  if (!app->mUnreadable.isEmpty()) {
    EventLoop::ReportUnreadableDocuments(std::exchange(app->mUnreadable, {}), !app->Files.empty());
    SetMode(1);
    return;
  }
  app->CanAccepted = false;
  app->JudgeToOpen();
  EventLoop::RequestQuit();
}

// ---- App ----

App::App(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral(VORNID_APP_NAME));
  setApplicationVersion(VersionText());
  // The chooser windows come and go during a batch; only the program ends the run.
  setQuitOnLastWindowClosed(false);
  SetExecutableFile(FolderItem(applicationFilePath()));
  MenuBar = MainMenuBar::Instance();
  MenuBar->SetEnableMenuItemsHandler([this] { Event_EnableMenuItems(); });
#ifdef Q_OS_MACOS
  MenuBar->CreateMenuBar(nullptr);
#endif
}

App::~App() {
  // The web engine's objects must go while the QApplication still exists.
  ChangeLogModule::Release();
}

void App::SetExecutableFile(const FolderItem& executable) {
  mExecutableFile = executable;
  const FolderItem contents = executable.Parent().Parent();
  Shell::SetHelpersFolder(contents.Child("Helpers").NativePath());
  LocalizedTexts::LoadTables(ResourcesFolder().NativePath());
}

FolderItem App::ResourcesFolder() const { return mExecutableFile.Parent().Parent().Child("Resources"); }

void App::_ApplicationAddMenuHandlers() {
  const std::pair<const char*, bool (App::*)()> handlers[] = {
      {"AppAbout", &App::_AppAbout_Action},
      {"HelpChangeLog", &App::_HelpChangeLog_Action},
      {"FilePreferences", &App::_FilePreferences_Action},
  };
  for (const auto& entry : handlers) {
    MenuItem* item = MenuBar->FindItem(entry.first);
    const auto handler = entry.second;
    connect(item, &QAction::triggered, this,
            [this, handler] { EventLoop::Guard([this, handler] { (this->*handler)(); }); });
  }
}

void App::Start(const QStringList& documents) {
  QMetaObject::invokeMethod(
      this,
      [this, expectDocuments = !documents.isEmpty()] {
        mOpenStarted = true;
        if (!mHeldDocuments.isEmpty())
          QMetaObject::invokeMethod(
              this, [this] { DeliverHeld(); }, Qt::QueuedConnection);
        EventLoop::Guard([this] { Event_Open(); });
        mOpenReturned = true;
        if (EventLoop::IsQuitting()) return;
        if (mDropActionHeld) {
          mDropActionHeld = false;
          mDropTimer->SetMode(1);
        }
        if (!expectDocuments) ShowMenuHolderWhenIdle();
      },
      Qt::QueuedConnection);
  for (const QString& path : documents) postEvent(this, new QFileOpenEvent(path));
}

bool App::event(QEvent* event) {
  if (event->type() == QEvent::FileOpen) {
    const QString path = static_cast<QFileOpenEvent*>(event)->file();
    // A document that comes before Event_Open has started is held, never dropped.
    const bool deliverNow = mOpenStarted && mHeldDocuments.isEmpty();
    mHeldDocuments.append(path);
    if (deliverNow) DeliverHeld();
    return true;
  }
  return QApplication::event(event);
}

void App::DeliverHeld() {
  while (!mHeldDocuments.isEmpty()) {
    const QString path = mHeldDocuments.takeFirst();
    EventLoop::Guard([this, &path] { Event_OpenDocument(FolderItem(path)); });
  }
}

bool App::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const QuitRequested&) {
    return true;
  } catch (const std::exception& error) {
    EventLoop::ReportUnhandled(QString::fromUtf8(error.what()));
    return true;
  }
}

void App::CloseOnce() {
  if (mClosed) return;
  mClosed = true;
  EventLoop::Guard([this] { Event_Close(); });
}

void App::Event_Open() {
  if (General::GetSystemVersionInt() < kMinimumSystemVersion)
    General::ShowAlertQuit(Localized::kMassage_SystemRequirement(), Localized::kMassage_Quit());

  localizeMenuText();

  mDropTimer = new DropTimer(this);
  mDropTimer->SetPeriod(1);

  Preferences::Raed();
  if (!Preferences::Prefs)
    General::ShowAlertQuit(Localized::kErrorReadingPrefs(), Localized::kErrorQuitVorn() + " (3)");

  InDesign::GetInstalledApps();

  if (Preferences::pNonReleaseVersion != NonReleaseVersion) {
    // The first start of this build: the build number is stored at every quit.
    InDesign::GetIconFile();
    return;
  }
  if (InDesign::InstalledApps.isEmpty()) return;
  const FolderItem newest = InDesign::InstalledApps.last();
  if (newest.IsNil()) return;
  if (!StringEx::Equals(InDesign::AppVersion(newest), Preferences::pIconVersion)) InDesign::GetIconFile();
}

void App::localizeMenuText() {
  const QString name = ExecutableFile().Name();
  if (LocalizedMenu::kLocal() == "ja")
    AppAbout()->SetText(name + " について");
  else
    AppAbout()->SetText("About " + name);
}

void App::Event_EnableMenuItems() {
  EnableWindowMenuItems();
  const QWidget* front = activeWindow();
  if (!front) {
    for (QWidget* widget : topLevelWidgets())
      if (widget->isVisible() && widget->isWindow()) {
        front = widget;
        break;
      }
  }
  if (!front) return;
  WindowMinimize()->SetEnabled(ResponderChain::WindowHasMinimizeButton(front));
  WindowZoom()->SetEnabled(ResponderChain::WindowIsResizable(front));
  WindowBringAlltoFront()->Enable();
}

void App::Event_Close() { Preferences::Save(); }

void App::Event_OpenDocument(const FolderItem& item) {
  if (!mDropTimer) return;
  mDropTimer->SetMode(0);
  if (!CanAccepted) return;
  FileClassRef record;
  try {
    record = InDesign::MakeNewFileClass(item);
  } catch (const QuitRequested&) {
    throw;
  } catch (const std::exception& error) {
    // A document that cannot be read is skipped and told of when the batch closes; the
    // rest of the hand-over is still judged and launched.
    const auto* io = dynamic_cast<const IOException*>(&error);
    mUnreadable.append({item.Name(), io ? io->ErrorNumber : 0});
    mDropTimer->SetMode(1);
    return;
  }
  if (record) Files.push_back(record);
  mDropTimer->SetMode(1);
}

bool App::_AppAbout_Action() {
  Platform::ShowAboutPanel();
  return true;
}

void App::ShowMenuHolderWhenIdle() {
#ifndef Q_OS_MACOS
  // Without a global menu bar the menus need a window to live in.
  if (Files.empty() && !(mDropTimer && mDropTimer->isActive())) MenuHolderWindow::Instance()->show();
#endif
}

// ---- menu items looked up by name ----

CocoaMenu::MenuItemBringAllToFront* WindowBringAlltoFront() {
  return static_cast<CocoaMenu::MenuItemBringAllToFront*>(App::instance()->MenuBar->FindItem("WindowBringAlltoFront"));
}

CocoaMenu::MenuItemZoom* WindowZoom() {
  return static_cast<CocoaMenu::MenuItemZoom*>(App::instance()->MenuBar->FindItem("WindowZoom"));
}

CocoaMenu::MenuItemMinimize* WindowMinimize() {
  return static_cast<CocoaMenu::MenuItemMinimize*>(App::instance()->MenuBar->FindItem("WindowMinimize"));
}

ApplicationMenuItem* AppAbout() {
  return static_cast<ApplicationMenuItem*>(App::instance()->MenuBar->FindItem("AppAbout"));
}

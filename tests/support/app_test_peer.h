#pragma once
// Reaches App's private state for tests: resets it between tests and calls the steps
// that only App's own events call.
#include <QWidget>

#include "app/app.h"
#include "app/event_loop.h"

struct AppTestPeer {
  // Back to the state of a freshly made application object.
  static void Reset(App& app) {
    app.Files.clear();
    app.CanAccepted = true;
    delete app.mDropTimer;
    app.mDropTimer = nullptr;
    app.mOpenStarted = false;
    app.mClosed = false;
    app.mHeldDocuments.clear();
    if (EventLoop::IsQuitting()) EventLoop::ResetQuitForTests();
    // A start without documents shows the window that holds the menus.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->objectName() == "MenuHolderWindow") window->hide();
  }
  static void OpenFile(App& app) { app.OpenFile(); }
  static void createNewWindow(App& app, int64_t idx, bool IsBootingApp, bool IsBootingOtherApp, bool IsInstalled,
                              bool NeedJudgment) {
    app.createNewWindow(idx, IsBootingApp, IsBootingOtherApp, IsInstalled, NeedJudgment);
  }
  static bool OpenStarted(const App& app) { return app.mOpenStarted; }
};

#pragma once
// Reaches App's private state for tests: resets it between tests.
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
    app.mOpenReturned = false;
    app.mDropActionHeld = false;
    app.mClosed = false;
    app.mHeldDocuments.clear();
    app.mUnreadable.clear();
    if (EventLoop::IsQuitting()) EventLoop::ResetQuitForTests();
    // A start without documents shows the window that holds the menus.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->objectName() == "MenuHolderWindow") window->hide();
  }
  static bool OpenStarted(const App& app) { return app.mOpenStarted; }
};

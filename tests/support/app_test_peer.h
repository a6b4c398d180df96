#pragma once
// Reaches App's private state for tests: resets it between tests and calls the steps
// that only App's own events call.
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
  }
  static void OpenFile(App& app) { app.OpenFile(); }
  static void createNewWindow(App& app, int64_t idx, bool IsBootingApp, bool IsBootingOtherApp, bool IsInstalled,
                              bool NeedJudgment) {
    app.createNewWindow(idx, IsBootingApp, IsBootingOtherApp, IsInstalled, NeedJudgment);
  }
  static bool OpenStarted(const App& app) { return app.mOpenStarted; }
};

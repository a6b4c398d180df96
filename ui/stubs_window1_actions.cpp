// Placeholders until the chooser window's choices and actions are built.
#include "ui/window1.h"

void Window1::SetEaseUse() {}
void Window1::ListRowSelectedRun(int64_t) {}
void Window1::OpenWithSelectApp() {}
bool Window1::ShowAlertIMixed() { return true; }
bool Window1::QuitTheApp(const FolderItem&) { return false; }
void Window1::AppList_Open() {}
void Window1::AppList_Change() {}
void Window1::AppList_DoubleClick() {}
bool Window1::AppList_KeyDown(const QString&) { return false; }
bool Window1::AppList_CellClick(int, int) { return false; }
void Window1::PushButtonOpen_Action() {}
void Window1::PushButtonCancel_Action() {}
void Window1::CheckBox1_Action() {}
void Window1::CheckBox2_Action() {}
void Window1::PushButtonQuit_Action() {}

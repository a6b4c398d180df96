/*
 * The preferences window, made on demand as a single instance that a guarded pointer tracks.
 * Construction applies the design values and builds the one check box. The first show loads the
 * stored setting into the box and centers the window. Toggling the box writes the setting back.
 */
#include "ui/window_prefs.h"

#include <QCheckBox>
#include <QPointer>

#include "app/event_loop.h"
#include "app/localized.h"
#include "app/preferences.h"
#include "ui/window_design.h"

namespace {
// QPointer turns null once the close deletes the window, so Instance then builds a new one.
QPointer<WindowPrefs> gWindowPrefs;
}

WindowPrefs* WindowPrefs::Instance() {
  if (!gWindowPrefs) gWindowPrefs = new WindowPrefs();
  return gWindowPrefs;
}

WindowPrefs* WindowPrefs::Current() { return gWindowPrefs; }

WindowPrefs::WindowPrefs() {
  setObjectName("WindowPrefs");
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
}

void WindowPrefs::Layout() {
  WindowDesign::Values design;
  design.Title = Localized::kVornIdPreferences();
  design.Width = 465;
  design.Height = 94;
  design.HasCloseButton = true;
  design.Resizeable = false;
  mContent = new QWidget();
  WindowDesign::Apply(this, mContent, design);
}

void WindowPrefs::CreateControls() { _CreateControls0(); }

void WindowPrefs::_CreateControls0() {
  auto* box = new QCheckBox(mContent);
  box->setObjectName("CheckBox1");
  box->setText(Localized::kAlways_show_the_notification_window());
  box->setGeometry(40, 35, 411, 20);
  // Checked before the signal is connected, so construction writes no preference.
  box->setChecked(true);
  connect(box, &QCheckBox::toggled, this, [this, box] { EventLoop::Guard([this, box] { CheckBox1_Action(box); }); });
}

QCheckBox* WindowPrefs::CheckBox1() const { return findChild<QCheckBox*>("CheckBox1"); }

void WindowPrefs::CheckBox1_Action(QCheckBox* box) { Preferences::pIsAlwaysShowNotification = box->isChecked(); }

void WindowPrefs::Event_Open() {
  // If the stored value differs, toggled fires and CheckBox1_Action writes that same value back.
  CheckBox1()->setChecked(Preferences::pIsAlwaysShowNotification);
  WindowDesign::CenterOnMainScreen(this);
}

void WindowPrefs::showEvent(QShowEvent* event) {
  // Runs Event_Open on the first show only, not when a hidden window is shown again.
  if (!mOpened) {
    mOpened = true;
    EventLoop::Guard([this] { Event_Open(); });
  }
  QMainWindow::showEvent(event);
}

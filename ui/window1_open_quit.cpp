// How the chooser window ends for its document (a pick, with the mixed-version warning,
// or a cancel), and how it quits a running InDesign.
#include <QApplication>
#include <QPushButton>

#include "app/app.h"
#include "app/general.h"
#include "app/localized.h"
#include "app/message_dialog.h"
#include "inspection/indesign.h"
#include "inspection/string_ex.h"
#include "platform/keyboard.h"
#include "platform/shell.h"
#include "platform/system_ticks.h"
#include "ui/my_list_box.h"
#include "ui/window1.h"
#include "ui/window1_rows.h"

namespace {

// The script asks the application at the path given as its argument to quit, then
// waits a second so that it has time to go.
constexpr char kQuitScript[] = "osascript -e 'on run {AppPath}\n\tquit application AppPath\n\tdelay 1\nend run' ";

// 15 seconds of 60 ticks.
constexpr double kQuitLimitTicks = 900;

// The wait cursor while it lives, however its scope is left.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void Window1::OpenWithSelectApp() {
  const myListBox& list = *AppList();
  const int row = list.ListIndex();
  const FolderItem bundle = Window1Rows::SelectedBundle(list);
  if (bundle.IsNil()) return;
  if (InDesign::IsBootedDiffApp(bundle) && ShowAlertIMixed()) return;

  FileClass& record = Record(idx);
  record.WillUseApp = bundle;
  record.WillUseVer = Window1Rows::OpenVersion(list.Cell(row, 1));
  done(QDialog::Accepted);
}

bool Window1::ShowAlertIMixed() {
  MessageDialog dialog;
  dialog.Icon = MessageDialog::kIconCaution;
  dialog.ActionButton.Caption = Localized::kCancel();
  dialog.CancelButton.Visible = true;
  dialog.CancelButton.Caption = Localized::kQuitVorn();
  dialog.AlternateActionButton.Visible = true;
  dialog.AlternateActionButton.Caption = Localized::kCapIgnoreWarning();
  dialog.Message = Localized::kMultipleAppWillLaunched();
  dialog.Explanation = Localized::kCapRecommendNotOpenNow();

  General::BringFrontmostMe();
  switch (dialog.ShowModalWithin(this)) {
    case MessageDialog::kActionButton:
      return true;
    case MessageDialog::kCancelButton:
      General::AppQuit();
    case MessageDialog::kAlternateActionButton:
      return false;
  }
  return false;
}

void Window1::PushButtonOpen_Action() { OpenWithSelectApp(); }

void Window1::PushButtonCancel_Action() {
  // Closed first: the window has no other way out, so a missing record must not keep it.
  done(QDialog::Rejected);
  Record(idx).WillOpen = false;
}

void Window1::AppList_DoubleClick() {
  if (!Keyboard::AsyncCommandKey()) return;
  if (AppList()->SelectedRowIndex() == -1) return;
  // Command+Option picks any listed application, also one that is not usable.
  if (PushButtonOpen()->isEnabled() || Keyboard::AsyncOptionKey()) OpenWithSelectApp();
}

void Window1::PushButtonQuit_Action() {
  const FolderItem bundle = Window1Rows::SelectedBundle(*AppList());
  if (bundle.IsNil()) return;

  // The attempts block the window for seconds: show at once that the press took and that
  // the program is busy. No events are processed meanwhile, so no other click comes in
  // between; ReView sets the button again afterwards.
  QPushButton* quit = PushButtonQuit();
  quit->setEnabled(false);
  quit->repaint();
  bool quitted = false;
  {
    const WaitCursor busy;
    quitted = QuitTheApp(bundle);
  }
  if (!quitted) General::ShowAlertQuit(Localized::kMassage_OverSeconds(), Localized::kMassage_Manually_quit(), nullptr);
  ReView();
}

bool Window1::QuitTheApp(const FolderItem& app) {
  const double start = static_cast<double>(System::Ticks());
  // The path is quoted for the shell, so that no bundle path (a blank, a single quote)
  // can change the command; the script receives it as its one argument.
  const QString command = QString::fromUtf8(kQuitScript) + app.ShellPath();
  for (;;) {
    if (static_cast<double>(System::Ticks()) - start > kQuitLimitTicks) return false;
    Shell::Execute(command);
    InDesign::GetBootingAppNames();
    if (StringEx::IndexOf(InDesign::BootingAppNames, app.Name()) == -1) return true;
  }
}

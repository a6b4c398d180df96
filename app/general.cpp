#include "app/general.h"

#include <cmath>

#include "app/event_loop.h"
#include "app/message_dialog.h"
#include "inspection/string_ex.h"
#include "platform/application_front.h"
#include "platform/shell.h"

namespace General {

namespace {

MessageDialog OneButtonCaution(const QString& caption, const QString& message, const QString& explanation) {
  MessageDialog dialog;
  dialog.Icon = MessageDialog::kIconCaution;
  dialog.ActionButton.Caption = caption;
  dialog.CancelButton.Visible = false;
  dialog.AlternateActionButton.Visible = false;
  dialog.Message = message;
  dialog.Explanation = explanation;
  return dialog;
}

}  // namespace

void ShowAlertQuit(const QString& message, const QString& explanation, QWidget* parent) {
  MessageDialog dialog = OneButtonCaution(kQuitVornId(), message, explanation);
  if (parent)
    dialog.ShowModalWithin(parent);
  else
    dialog.ShowModal();
  AppQuit();
}

void ShowAlertModalOK(const QString& message, const QString& explanation, QWidget* parent) {
  MessageDialog dialog = OneButtonCaution(QStringLiteral("OK"), message, explanation);
  BringFrontmostMe();
  if (parent)
    dialog.ShowModalWithin(parent);
  else
    dialog.ShowModal();
}

void AppQuit() { EventLoop::RequestQuit(); }

void BringFrontmostMe() { Platform::ActivateApplication(); }

int64_t SystemVersionIntFromText(const QString& productVersion) {
  QStringList parts = productVersion.trimmed().split('.');
  if (parts.size() == 1) parts.append("0");
  if (parts.size() == 2) parts.append("0");
  parts.resize(3);
  QString joined;
  for (const QString& part : parts) {
    // Two digits at least; a part of 100 or more keeps all of its digits.
    const qint64 value = qRound64(StringEx::Val(part));
    QString digits = QString::number(std::llabs(value)).rightJustified(2, '0');
    joined += (value < 0 ? "-" : "") + digits;
  }
  return static_cast<int64_t>(std::trunc(StringEx::Val(joined)));
}

int64_t GetSystemVersionInt() { return SystemVersionIntFromText(Shell::Execute("sw_vers -productVersion")); }

}  // namespace General

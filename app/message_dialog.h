#pragma once
// A message dialog with up to three buttons, as the application's alerts are built:
// an icon, a message, an explanation, an action button (the default), a cancel button
// and an alternate action button, each of the last two shown only when made visible.
#include <QString>

class QWidget;

class MessageDialog {
 public:
  enum IconKind { kIconNote = 0, kIconCaution = 1, kIconStop = 2 };
  enum Result { kActionButton, kCancelButton, kAlternateActionButton };

  struct Button {
    QString Caption;
    bool Visible = true;
  };

  int Icon = kIconNote;
  QString Message;
  QString Explanation;
  Button ActionButton{QStringLiteral("OK"), true};
  Button CancelButton{QStringLiteral("Cancel"), false};
  Button AlternateActionButton{QString(), false};

  // Application-modal; returns the button that closed the dialog.
  Result ShowModal();
  // Modal to the parent window only (a sheet on macOS).
  Result ShowModalWithin(QWidget* parent);
};

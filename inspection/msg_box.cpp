#include "inspection/msg_box.h"

#include "app/message_dialog.h"

void MsgBox(const QString& text) {
  MessageDialog box;
  box.Message = text;
  box.ShowModal();
}

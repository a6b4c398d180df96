#include "platform/keyboard.h"

#include <QGuiApplication>

namespace {
std::function<Qt::KeyboardModifiers()> gSource;

Qt::KeyboardModifiers Now() {
  if (gSource) return gSource();
  return QGuiApplication::queryKeyboardModifiers();
}
}  // namespace

namespace Keyboard {

bool AsyncCommandKey() { return Now().testFlag(Qt::ControlModifier); }
bool AsyncOptionKey() { return Now().testFlag(Qt::AltModifier); }
void SetSource(std::function<Qt::KeyboardModifiers()> source) { gSource = std::move(source); }

}  // namespace Keyboard

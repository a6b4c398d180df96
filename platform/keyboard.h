#pragma once
// The modifier keys as they are down at the moment of the question, never as some
// earlier event saw them. Command is Qt's ControlModifier (the Command key on macOS,
// Ctrl elsewhere); Option is Alt.
#include <Qt>
#include <functional>

namespace Keyboard {

bool AsyncCommandKey();
bool AsyncOptionKey();

// Replaces the source of the key state (tests hold keys this way); an empty function
// restores the real keyboard.
void SetSource(std::function<Qt::KeyboardModifiers()> source);

}  // namespace Keyboard

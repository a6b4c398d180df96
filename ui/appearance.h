#pragma once
// Whether the system shows the dark appearance, asked anew at every call.
namespace Appearance {
bool IsDarkMode();
}

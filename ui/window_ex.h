#pragma once
// Keeps a window usable on the screen it is on, and hides the buttons of its title bar.
// Positions are in the screen's logical coordinates, y growing downwards; a window's
// bounds are its outer (frame) rectangle.
#include <cstdint>

class QScreen;
class QWidget;

namespace WindowEx {

// Grows a resizable window to its minimum size, then moves it, and where needed
// shrinks it, into the available area of its screen (without menu bar and Dock).
void AdjustWindow(QWidget* window);

// The screen the window is on; the main screen when it is on none; null when the
// system has no screen at all.
QScreen* GetWindowScreen(QWidget* window);

// Sets the window's outer rectangle, also one smaller than the window's minimum size.
void SetWindowBounds(QWidget* window, int64_t left, int64_t top, int64_t width, int64_t height);

// Makes a window taller than the available height of its screen that tall, where it is
// and without moving it, so that a window manager still places it.
void LimitHeight(QWidget* window);

// Hides the close, minimise, zoom and full-screen buttons of the title bar.
void HideAllButton(QWidget* window);

}  // namespace WindowEx

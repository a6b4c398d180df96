#pragma once
// The design values of the application's plain windows (preferences, change log) and
// how they are applied: title, the shared menu bar, title-bar buttons, content size and
// its limits, resizability.
#include <QString>

class QMainWindow;
class QWidget;

namespace WindowDesign {

struct Values {
  QString Title;
  int Width = 0;
  int Height = 0;
  int MinimumWidth = 64;
  int MinimumHeight = 64;
  int MaximumWidth = 32000;
  int MaximumHeight = 32000;
  bool HasCloseButton = true;
  bool HasMaximizeButton = false;
  bool HasMinimizeButton = false;
  bool Resizeable = true;
};

// Sets the window's title, menu bar and title-bar buttons, and makes content (a widget
// without a parent) its content area, sized as designed.
void Apply(QMainWindow* window, QWidget* content, const Values& values);

// Places the window in the middle of the available area of the screen that the
// application's front window is on, else of the main screen.
void CenterOnMainScreen(QWidget* window);

}  // namespace WindowDesign

#include "ui/window_ex.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace WindowEx {

QScreen* GetWindowScreen(QWidget* window) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  QScreen* own = window ? window->screen() : nullptr;
  for (QScreen* screen : screens) {
    if (screen == own) return screen;
  }
  return screens.isEmpty() ? nullptr : screens.first();
}

namespace {

// Sets the window's outer size, also one smaller than the window's minimum size.
void SetWindowSize(QWidget* window, int64_t width, int64_t height) {
  // The frame adds the title bar and borders around the content; keep it as it is.
  const QRect frame = window->frameGeometry();
  const QRect content = window->geometry();
  const int extraWidth = frame.width() - content.width();
  const int extraHeight = frame.height() - content.height();
  const int contentWidth = static_cast<int>(width) - extraWidth;
  const int contentHeight = static_cast<int>(height) - extraHeight;
  // Bounds set here may be smaller than the window's minimum size, to fit a small
  // screen; Qt holds every resize to the minimum, so the minimum gives way.
  if (contentWidth < window->minimumWidth() || contentHeight < window->minimumHeight())
    window->setMinimumSize(std::min(window->minimumWidth(), contentWidth),
                           std::min(window->minimumHeight(), contentHeight));
  window->resize(contentWidth, contentHeight);
}

}  // namespace

void SetWindowBounds(QWidget* window, int64_t left, int64_t top, int64_t width, int64_t height) {
  SetWindowSize(window, width, height);
  window->move(static_cast<int>(left), static_cast<int>(top));
}

void LimitHeight(QWidget* window) {
  QScreen* screen = GetWindowScreen(window);
  if (!window || !screen) return;
  const QRect frame = window->frameGeometry();
  const int areaHeight = screen->availableGeometry().height();
  if (frame.height() > areaHeight) SetWindowSize(window, frame.width(), areaHeight);
}

void AdjustWindow(QWidget* window) {
  QScreen* screen = GetWindowScreen(window);
  if (!window || !screen) return;

  const bool resizable = window->minimumSize() != window->maximumSize();
  if (resizable) {
    if (window->width() < window->minimumWidth()) window->resize(window->minimumWidth(), window->height());
    if (window->height() < window->minimumHeight()) window->resize(window->width(), window->minimumHeight());
  }

  const QRect area = screen->availableGeometry();
  const int64_t areaTop = area.y();
  const int64_t areaLeft = area.x();
  const int64_t areaWidth = area.width();
  const int64_t areaHeight = area.height();
  const int64_t areaRight = areaLeft + areaWidth;
  const int64_t areaBottom = areaTop + areaHeight;

  // QRect's right() and bottom() are one short of left + width; bounds mean the edge.
  auto right = [](const QRect& r) { return int64_t(r.x()) + r.width(); };
  auto bottom = [](const QRect& r) { return int64_t(r.y()) + r.height(); };

  QRect bounds = window->frameGeometry();
  int64_t left = bounds.x();
  int64_t top = bounds.y();
  int64_t width = bounds.width();
  int64_t height = bounds.height();

  if (areaTop > bounds.y()) {
    top = areaTop;
    if (bottom(bounds) > areaBottom) height = areaHeight;
    SetWindowBounds(window, left, top, width, height);
  }

  bounds = window->frameGeometry();
  if (areaLeft > bounds.x()) {
    left = areaLeft;
    if (right(bounds) > areaRight) width = areaWidth;
    SetWindowBounds(window, left, top, width, height);
  }

  bounds = window->frameGeometry();
  if (right(bounds) > areaRight) {
    left -= right(bounds) - areaRight;
    if (left < areaLeft) {
      left = areaLeft;
      width = areaWidth;
    }
    SetWindowBounds(window, left, top, width, height);
  }

  bounds = window->frameGeometry();
  if (bottom(bounds) > areaBottom) {
    top -= bottom(bounds) - areaBottom;
    if (top < areaTop) {
      top = areaTop;
      height = areaHeight;
    }
    SetWindowBounds(window, left, top, width, height);
  }
}

void HideAllButton(QWidget* window) {
  const Qt::WindowFlags buttons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint |
                                  Qt::WindowContextHelpButtonHint;
  const Qt::WindowFlags before = window->windowFlags();
  const Qt::WindowFlags after = (before & ~buttons) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (after == before) return;
  // Changing the flags hides a shown window; show it again as it was.
  const bool wasVisible = window->isVisible();
  window->setWindowFlags(after);
  if (wasVisible) window->show();
}

}  // namespace WindowEx

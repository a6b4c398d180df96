#pragma once
// Places a window's controls at their design rectangles and, when the window is
// resized, keeps each control's distance to the window edges it is locked to: locked
// left and right it widens, locked right only it moves, and likewise vertically.
#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

class DesignLayout {
 public:
  enum Lock { LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };

  explicit DesignLayout(QSize designSize) : mDesignSize(designSize) {}

  // Places the control at its design rectangle (left, top, width, height).
  void Add(QWidget* control, const QRect& design, int locks);
  // Places every control for a content area of the given size.
  void Apply(QSize size) const;
  // Where a control with this design and these locks lies in an area of the given size.
  QRect Place(const QRect& design, int locks, QSize size) const;

 private:
  struct Entry {
    QWidget* control;
    QRect design;
    int locks;
  };
  QSize mDesignSize;
  QList<Entry> mEntries;
};

#pragma once
// A control that shows one picture (its backdrop) and reports mouse presses.
#include <QIcon>
#include <QWidget>

class Canvas : public QWidget {
  Q_OBJECT
 public:
  explicit Canvas(QWidget* parent = nullptr);

  // The picture drawn over the whole control; a null icon shows nothing.
  QIcon Backdrop() const { return mBackdrop; }
  void SetBackdrop(const QIcon& picture);

 signals:
  // A press at (x, y) in the control; set *handled to claim it.
  void MouseDown(int x, int y, bool* handled);
  // The release of a claimed press.
  void MouseUp(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QIcon mBackdrop;
  bool mPressClaimed = false;
};

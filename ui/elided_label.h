#pragma once
// A one-line label that shows a text too long for it shortened in the middle, as the
// Finder shortens file names: the start and the end (the extension) stay, an ellipsis
// stands for the rest. text() is always the whole text; the shortening follows the
// label's width as the window is resized.
#include <QLabel>

class ElidedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  // The text as it is painted at the label's current width and font.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextArea() const;
};

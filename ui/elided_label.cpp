#include "ui/elided_label.h"

#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

QRect ElidedLabel::TextArea() const {
  const int m = margin();
  return contentsRect().adjusted(m, m, -m, -m);
}

QString ElidedLabel::ShownText() const { return fontMetrics().elidedText(text(), Qt::ElideMiddle, TextArea().width()); }

void ElidedLabel::paintEvent(QPaintEvent*) {
  // As QLabel paints plain text, the direction taken from the text (a Hebrew or Arabic
  // name reads from the right), but with the shortened text.
  QPainter painter(this);
  drawFrame(&painter);
  const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const int flags = static_cast<int>(QStyle::visualAlignment(direction, alignment())) |
                    (direction == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
  style()->drawItemText(&painter, TextArea(), flags, palette(), isEnabled(), ShownText(), foregroundRole());
}

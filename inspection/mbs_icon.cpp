#include "inspection/mbs_icon.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace {

// One bitmap of exactly pixels x pixels, transparency kept. An icon only offers the
// sizes it has, so a smaller one is scaled up.
QPixmap Bitmap(const QIcon& source, int pixels) {
  QPixmap pixmap = source.pixmap(QSize(pixels, pixels), 1.0);
  if (pixmap.size() != QSize(pixels, pixels)) {
    pixmap = pixmap.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (pixmap.size() != QSize(pixels, pixels)) {
      QPixmap square(pixels, pixels);
      square.fill(Qt::transparent);
      QPainter painter(&square);
      painter.drawPixmap((pixels - pixmap.width()) / 2, (pixels - pixmap.height()) / 2, pixmap);
      painter.end();
      pixmap = square;
    }
  }
  pixmap.setDevicePixelRatio(1.0);
  return pixmap;
}

// The 1x and the 2x bitmap of source in one icon; null when source has no image.
QIcon TwoResolutions(const QIcon& source, int64_t size) {
  if (source.isNull() || size <= 0) return {};
  const int points = static_cast<int>(size);
  QIcon icon;
  icon.addPixmap(Bitmap(source, points));
  icon.addPixmap(Bitmap(source, points * 2));
  return icon;
}

}  // namespace

namespace MBS_Icon {

QIcon Get(const FolderItem& item, int64_t size) {
  if (item.IsNil() || !item.Exists()) return {};
  QFileIconProvider provider;
  return TwoResolutions(provider.icon(QFileInfo(item.NativePath())), size);
}

QIcon AlertCaution(int64_t size) {
  return TwoResolutions(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning), size);
}

}  // namespace MBS_Icon

#include "icons/app_icon.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "icons/icon_bitmaps.h"

namespace icons {
namespace {

// A compiled-in bitmap as an image over its pixels, nothing decoded or copied.
QImage ImageOf(const IconBitmap& b) {
    return QImage(b.pixels, b.size, b.size, b.size * 4, QImage::Format_RGBA8888_Premultiplied);
}

// The drawing at the first size that is at least `side`, or the largest.
QImage DrawingFor(int side) {
    for (std::size_t i = 0; i < kIconBitmapCount; ++i) {
        if (kIconBitmaps[i].size >= side) return ImageOf(kIconBitmaps[i]);
    }
    return QImage(side <= 128 ? QStringLiteral(":/icons/128.png")
                              : QStringLiteral(":/icons/256.png"));
}

}  // namespace

QIcon AppIcon() {
    // A window's icon is drawn at most 64 px (twice 32 on a 2x screen). Its bitmaps are
    // compiled in as pixels: an image file would be shown to every image plugin the system
    // has, each loaded for it, before the first frame. The larger PNGs are for the About
    // box's picture.
    QIcon icon;
    for (std::size_t i = 0; i < kIconBitmapCount; ++i) {
        icon.addPixmap(QPixmap::fromImage(ImageOf(kIconBitmaps[i])));
    }
    return icon;
}

QPixmap AppPicture(QSize size, qreal devicePixelRatio) {
    const QSize device(static_cast<int>(std::lround(size.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(size.height() * devicePixelRatio)));
    QPixmap picture(device);
    picture.fill(Qt::transparent);
    const int side = std::min(device.width(), device.height());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect((device.width() - side) / 2, (device.height() - side) / 2, side, side),
                      DrawingFor(side));
    painter.end();
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

}  // namespace icons

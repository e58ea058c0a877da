#include "icons/app_icon.h"

#include <QPainter>
#include <cmath>

namespace icons {
namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

QString PngOf(int size) { return QStringLiteral(":/icons/%1.png").arg(size); }

}  // namespace

QIcon AppIcon() {
    // A window's icon is drawn at most 64 px (twice 32 on a 2x screen); the larger bitmaps,
    // whose decoding costs the first frame, are for the About box's picture.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) icon.addFile(PngOf(size), QSize(size, size));
    return icon;
}

QPixmap AppPicture(QSize size, qreal devicePixelRatio) {
    const QSize device(static_cast<int>(std::lround(size.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(size.height() * devicePixelRatio)));
    QPixmap picture(device);
    picture.fill(Qt::transparent);
    const int side = std::min(device.width(), device.height());
    // The drawing at the first size that is at least the side, scaled down smoothly.
    int source = kSizes[std::size(kSizes) - 1];
    for (int s : kSizes) {
        if (s >= side) {
            source = s;
            break;
        }
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect((device.width() - side) / 2, (device.height() - side) / 2, side, side),
                       QPixmap(PngOf(source)));
    painter.end();
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

}  // namespace icons

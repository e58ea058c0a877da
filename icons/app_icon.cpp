#include "icons/app_icon.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace icons {
namespace {

const QString kSvg = QStringLiteral(":/icons/table54b.svg");

}  // namespace

QIcon AppIcon() { return QIcon(kSvg); }

QPixmap AppPicture(QSize size, qreal devicePixelRatio) {
    const QSize device(static_cast<int>(std::lround(size.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(size.height() * devicePixelRatio)));
    QPixmap picture(device);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(kSvg);
    const int side = std::min(device.width(), device.height());
    QPainter painter(&picture);
    renderer.render(&painter, QRectF((device.width() - side) / 2.0, (device.height() - side) / 2.0,
                                     side, side));
    painter.end();
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

}  // namespace icons

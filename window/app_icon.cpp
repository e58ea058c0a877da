#include "window/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace window {

QIcon AppIcon() {
    // A drop of product over a scale line, drawn rather than shipped as a file.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath drop;
    drop.moveTo(16, 2);
    drop.cubicTo(16, 2, 5, 16, 5, 21);
    drop.cubicTo(5, 27, 10, 31, 16, 31);
    drop.cubicTo(22, 31, 27, 27, 27, 21);
    drop.cubicTo(27, 16, 16, 2, 16, 2);
    p.fillPath(drop, QColor(0x20, 0x50, 0x90));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(10, 22, 22, 22);
    p.end();
    return QIcon(pixmap);
}

}  // namespace window

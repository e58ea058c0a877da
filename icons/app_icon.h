#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace icons {

// The application's icon, at each size the build drew it from its SVG.
QIcon AppIcon();

// The icon as a picture of the given size in device-independent pixels, rendered at the
// device pixel ratio, the drawing centred with its proportions kept.
QPixmap AppPicture(QSize size, qreal devicePixelRatio);

}  // namespace icons

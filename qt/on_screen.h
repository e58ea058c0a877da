#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include "form/placement.h"

namespace qt {

// Places a window whose client area the table puts at `wanted`: as asked where it fits the
// screen, else by its frame (title bar included) where form::OnScreen says.
inline void PlaceOnScreen(QWidget& window, const QRect& wanted, const QRect& available) {
    if (available.isEmpty() || available.contains(wanted)) {
        window.setGeometry(wanted);
        return;
    }
    const form::ScreenRect at =
        form::OnScreen({wanted.left(), wanted.top(), wanted.width(), wanted.height()},
                       {available.left(), available.top(), available.width(), available.height()});
    window.resize(wanted.size());
    window.move(at.left, at.top);  // a window's position includes its frame
}

}  // namespace qt

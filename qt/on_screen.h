#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <algorithm>

namespace qt {

// Where a window goes on a screen: where its table asks, if it fits the screen's available
// area there; centred on it otherwise, and a window larger than the area keeps its top left
// corner inside it, so that its title bar and menu bar stay in reach.
inline QPoint OnScreen(const QRect& wanted, const QRect& available) {
    QRect at = wanted;
    at.moveCenter(available.center());
    return {std::max(at.left(), available.left()), std::max(at.top(), available.top())};
}

// Places a window whose client area the table puts at `wanted`: as asked where it fits the
// screen, else by its frame (title bar included) where OnScreen says.
inline void PlaceOnScreen(QWidget& window, const QRect& wanted, const QRect& available) {
    if (available.isEmpty() || available.contains(wanted)) {
        window.setGeometry(wanted);
        return;
    }
    window.resize(wanted.size());
    window.move(OnScreen(wanted, available));  // a window's position includes its frame
}

}  // namespace qt

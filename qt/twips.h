#pragma once

#include <QRect>

namespace qt {

// Layout is given in twips; at 96 dpi a device-independent pixel is 15 twips, and Qt's
// high-DPI scaling takes it from there.
constexpr int Px(int twips) { return (twips + 7) / 15; }

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace qt

#pragma once

#include <QRect>

#include "form/window_description.h"

namespace qt {

// Layout is given in twips (form::Px); Qt's high-DPI scaling takes it from there.
using form::Px;

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace qt

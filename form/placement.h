#pragma once

// Where the windows go and the order Tab walks their controls, worked out once for every
// front end.

#include <span>
#include <vector>

#include "form/window_description.h"

namespace form {

// A rectangle of screen pixels.
struct ScreenRect {
    int left, top, width, height;
};

// Where a window's frame goes on a screen: where its table asks if it fits the screen's
// available area there; else centred on that area, a frame larger than the area keeping its
// top left corner inside it, so that its title bar and menu bar stay in reach.
ScreenRect OnScreen(const ScreenRect& wanted, const ScreenRect& available);

// The rows with a tab stop of their own, in the order Tab walks them.
std::vector<const ControlRow*> TabOrder(std::span<const ControlRow> rows);

}  // namespace form

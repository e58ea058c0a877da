#pragma once

// The window icon's bitmaps, drawn by the build (render_icon --pixels) and compiled in:
// premultiplied RGBA, 4 bytes a pixel, rows top to bottom, smallest size first.

#include <cstddef>

namespace icons {

struct IconBitmap {
    int size;  // width and height in pixels
    const unsigned char* pixels;
};

extern const IconBitmap kIconBitmaps[];
extern const std::size_t kIconBitmapCount;

}  // namespace icons

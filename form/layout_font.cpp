#include "form/layout_font.h"

#include <algorithm>
#include <cmath>

#include "form/window_description.h"

namespace form {

std::string_view WidestLeftCaption() { return RowOf(Control::Label1).text; }

int LeftCaptionRoom() {
    const int captions = RowOf(Control::Label1).place.left;
    const int inputs = RowOf(Control::Text1).place.left;
    return Px(inputs - captions) - 4;
}

int LayoutFontTenths(double widthAtLargest, double room) {
    if (widthAtLargest <= room) return kLargestLayoutTenths;
    const double halfPoints = std::floor(kLargestLayoutTenths / 5.0 * room / widthAtLargest);
    return std::max(kSmallestLayoutTenths, static_cast<int>(halfPoints) * 5);
}

}  // namespace form

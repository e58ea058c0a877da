#include "form/layout_font.h"

#include <algorithm>
#include <cmath>

#include "form/window_description.h"

namespace form {

std::string_view WidestLeftCaption() { return FindRow(kForm1Controls, "Label1")->text; }

int LeftCaptionRoom() {
    const int captions = FindRow(kForm1Controls, "Label1")->place.left;
    const int inputs = FindRow(kForm1Controls, "Text1")->place.left;
    return Px(inputs - captions) - 4;
}

int LayoutFontTenths(double widthAtLargest, double room) {
    if (widthAtLargest <= room) return kLargestLayoutTenths;
    const double halfPoints = std::floor(kLargestLayoutTenths / 5.0 * room / widthAtLargest);
    return std::max(kSmallestLayoutTenths, static_cast<int>(halfPoints) * 5);
}

}  // namespace form

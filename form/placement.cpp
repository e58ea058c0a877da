#include "form/placement.h"

#include <algorithm>

namespace form {
namespace {

bool Inside(const ScreenRect& r, const ScreenRect& area) {
    return r.left >= area.left && r.top >= area.top && r.left + r.width <= area.left + area.width &&
           r.top + r.height <= area.top + area.height;
}

// The start of a length centred on a span, the centre rounded as the toolkits round it
// (on the first pixel of the two middle ones).
int Centred(int start, int span, int length) {
    const int centre = (start + (start + span - 1)) / 2;
    return centre - (length - 1) / 2;
}

}  // namespace

ScreenRect OnScreen(const ScreenRect& wanted, const ScreenRect& available) {
    if (available.width <= 0 || available.height <= 0 || Inside(wanted, available)) {
        return wanted;
    }
    return {std::max(Centred(available.left, available.width, wanted.width), available.left),
            std::max(Centred(available.top, available.height, wanted.height), available.top),
            wanted.width, wanted.height};
}

std::vector<const ControlRow*> TabOrder(std::span<const ControlRow> rows) {
    std::vector<const ControlRow*> order;
    for (const ControlRow& row : rows) {
        if (row.tabIndex >= 0) order.push_back(&row);
    }
    std::stable_sort(order.begin(), order.end(), [](const ControlRow* a, const ControlRow* b) {
        return a->tabIndex < b->tabIndex;
    });
    return order;
}

}  // namespace form

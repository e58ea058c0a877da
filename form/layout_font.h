#pragma once

// The size of the windows' font: the system's dialog font at the largest size, in half
// points from 9 down to 6, at which the longest caption of Form1's left column still ends
// before the input fields, as the layout was drawn. Each front end measures the caption in
// its own fonts: the Win32 window tries each half point; the Qt window scales from the
// caption's width at 9 pt (LayoutFontTenths), which can come out half a point smaller.

#include <string_view>

namespace form {

inline constexpr int kLargestLayoutTenths = 90;
inline constexpr int kSmallestLayoutTenths = 60;
inline constexpr int kDegreeMarkTenths = 60;  // the small raised "o" of the degree marks

// The caption that must fit: "Volume at observed temp.".
std::string_view WidestLeftCaption();
// Its room in pixels at 96 dpi: from its left edge to 4 px before the input fields.
int LeftCaptionRoom();

// The size in tenths of a point from the caption's width at the largest size: that size
// where the caption fits its room, else the size the room would hold at that width's
// proportion, in whole half points and never below the smallest.
int LayoutFontTenths(double widthAtLargest, double room);

}  // namespace form

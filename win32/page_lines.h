#pragma once

// A field too narrow for its number at the legible size is set in lines on the page: the
// field grows downwards to hold them and everything below its old bottom moves down, so
// that paper shows every digit (the screen shows the number's start and "…").

#include <string>
#include <string_view>
#include <vector>

#include "win32/gdi_printer.h"
#include "win32/win.h"

namespace win32 {

struct FieldInLines {
    HWND field;         // an edit field of the client, drawn empty in the taken image
    std::wstring text;  // its whole text, in the field's font
};

// The fewest lines, each the longest start of what is left that fits `room` pixels in the
// device context's font (at least one character a line).
std::vector<std::wstring> BrokenIntoLines(HDC dc, std::wstring_view text, int room);

// The page's image: `taken` (the client as it was drawn) with each field grown to hold its
// lines in its font and ink, on its ground, and the rows below it moved down on `paper`.
// Returns a new bitmap the caller owns, `taken.bitmap` left as it is.
ClientImage SetInLines(HWND client, const ClientImage& taken,
                       const std::vector<FieldInLines>& fields, COLORREF paper);

}  // namespace win32

#pragma once

// The system's dialog font at the sizes the window's layout takes.

#include <string>

#include "win32/win.h"

namespace win32 {

// A text's size in a font on a window's screen; an empty text is one line high.
SIZE TextSize(HWND hwnd, HFONT font, const std::wstring& text);

// The system's dialog font (the message font of the non-client metrics).
LOGFONTW DialogFont();
HFONT DialogFontAt(int tenths, int dpi);  // tenths of a point, for a DPI

struct MadeFont {
    HFONT font;
    int tenths;
};

// The dialog font at the size form/layout_font.h asks for, measured in that font.
MadeFont LayoutFont(HWND hwnd, int dpi);

}  // namespace win32

#pragma once

// The system's dialog font at the sizes the window's layout takes.

#include <string>

#include "form/window_description.h"
#include "win32/win.h"

namespace win32 {

// A text's size in a font on a window's screen; an empty text is one line high.
SIZE TextSize(HWND hwnd, HFONT font, const std::wstring& text);

// Twips of the description as pixels at a DPI.
inline int ScaledTwips(int twips, int dpi) { return MulDiv(form::Px(twips), dpi, 96); }

// The system's dialog font (the message font of the non-client metrics).
LOGFONTW DialogFont();
// A font at a size in tenths of a point, for a DPI.
HFONT FontAt(LOGFONTW font, int tenths, int dpi);
HFONT DialogFontAt(int tenths, int dpi);  // the dialog font so

struct MadeFont {
    HFONT font;
    int tenths;
};

// The dialog font at the size form/layout_font.h asks for, measured in that font.
MadeFont LayoutFont(HWND hwnd, int dpi);

}  // namespace win32

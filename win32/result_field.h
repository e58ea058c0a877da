#pragma once

// A result of the calculation on Win32: a read-only edit without a tab stop, so that the
// text can be selected and copied (with the edit's own menu), drawn with the single-line
// border of a bordered label and its line centred in the field's height. The border is the
// WS_BORDER bit, which the print look takes away and gives back; the field draws it itself,
// as not every edit control keeps that bit.

#include <map>
#include <string>
#include <string_view>

#include "win32/win.h"

namespace win32 {

HWND MakeResultField(HWND parent, int id, const RECT& place, HINSTANCE instance);

// The window's font at other sizes, each made when first asked for.
class FontSizes {
  public:
    FontSizes() = default;
    ~FontSizes() { Reset({}, 96); }
    FontSizes(const FontSizes&) = delete;
    FontSizes& operator=(const FontSizes&) = delete;

    void Reset(const LOGFONTW& base, int dpi);  // a new face or DPI: every font made anew
    HFONT At(int tenths);                       // tenths of a point

  private:
    LOGFONTW base_{};
    int dpi_ = 96;
    std::map<int, HFONT> fonts_;
};

struct FittedSize {
    int tenths;
    bool whole;  // false: even at the smallest size the text is wider than the field
};

// The largest size in half points from `largest` down to `smallest` at which `text` fits
// the field's width whole.
FittedSize FitToField(HWND field, std::wstring_view text, FontSizes& sizes, int largest,
                      int smallest);

// The width an edit field's line of text has, inside its margins.
int RoomOf(HWND field);

// A result too wide for its field at the legible size: the field shows its start with "…"
// after it, so that no cut number reads as whole on the screen, while its text as asked for
// (WM_GETTEXT: a screen reader, the tooltip, an automation tool) and Copy stay `whole`. The
// next text written into the field ends it.
void ShowCut(HWND field, std::wstring_view whole);

}  // namespace win32

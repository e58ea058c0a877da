#pragma once

// Form1 at one DPI: the description's twips scaled to it, and the fonts made for it (the
// layout font that fits the widest caption, the degree marks' font, the sizes a result may
// be drawn in). A screen of another scale takes a new layout.

#include <string_view>

#include "form/window_description.h"
#include "win32/result_field.h"
#include "win32/win.h"

namespace win32 {

class Form1Layout {
  public:
    // `window` measures the captions.
    Form1Layout(HWND window, int dpi);
    ~Form1Layout();
    Form1Layout(const Form1Layout&) = delete;
    Form1Layout& operator=(const Form1Layout&) = delete;

    int Dpi() const { return dpi_; }
    int Scale(int twips) const;
    RECT PlaceOf(const form::ControlRow& row) const;
    HFONT Font() const { return font_; }
    HFONT FontOf(const form::ControlRow& row) const;  // the dialog's or the degree marks'

    // The font in which `text` fits the field whole: the window's, or one drawn smaller, down
    // to the legible size; `whole` false when even that is too wide.
    struct FieldFont {
        HFONT font;
        bool whole;
    };
    FieldFont FitInField(HWND field, std::wstring_view text);

    // The degree marks moved right where the captions they follow are drawn wider.
    void PlaceDegreeMarks(HWND window) const;

  private:
    int dpi_;
    HFONT font_ = nullptr;
    int fontTenths_ = 90;  // font_'s size
    HFONT degreeFont_ = nullptr;
    FontSizes resultFonts_;  // font_'s face at the sizes a result may be drawn in
};

// A label that takes the size of its caption, in its font.
void SizeToCaption(HWND label);

}  // namespace win32

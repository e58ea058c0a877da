#include "win32/form1_layout.h"

#include <algorithm>
#include <string>
#include <utility>

#include "form/layout_font.h"
#include "win32/dialog_font.h"
#include "win32/ids.h"

namespace win32 {

Form1Layout::Form1Layout(HWND window, int dpi) : dpi_(dpi) {
    const MadeFont layout = LayoutFont(window, dpi_);
    font_ = layout.font;
    fontTenths_ = layout.tenths;
    degreeFont_ = DialogFontAt(form::kDegreeMarkTenths, dpi_);
    resultFonts_.Reset(DialogFont(), dpi_);
}

Form1Layout::~Form1Layout() {
    DeleteObject(font_);
    DeleteObject(degreeFont_);
}

int Form1Layout::Scale(int twips) const { return ScaledTwips(twips, dpi_); }

RECT Form1Layout::PlaceOf(const form::ControlRow& row) const {
    const int left = Scale(row.place.left), top = Scale(row.place.top);
    int height = Scale(row.place.height);
    if (row.kind == form::Kind::ComboBox) height += MulDiv(200, dpi_, 96);  // with its open list
    return {left, top, left + Scale(row.place.width), top + height};
}

HFONT Form1Layout::FontOf(const form::ControlRow& row) const {
    return row.font == form::Font::DegreeMark ? degreeFont_ : font_;
}

Form1Layout::FieldFont Form1Layout::FitInField(HWND field, std::wstring_view text) {
    const FittedSize fitted =
        FitToField(field, text, resultFonts_, fontTenths_, form::kLegibleTenthsOfAPoint);
    return {fitted.tenths == fontTenths_ ? font_ : resultFonts_.At(fitted.tenths), fitted.whole};
}

void Form1Layout::PlaceDegreeMarks(HWND window) const {
    const auto child = [window](std::string_view name) {
        return GetDlgItem(window, ControlId(form::kForm1Controls, name));
    };
    for (const form::DegreeMarkRow& mark : form::kForm1DegreeMarks) {
        RECT caption{}, o{}, c{};
        GetWindowRect(child(mark.caption), &caption);
        GetWindowRect(child(mark.o), &o);
        GetWindowRect(child(mark.c), &c);
        const int shift = std::max(0L, caption.right + MulDiv(2, dpi_, 96) - o.left);
        for (auto [name, r] : {std::pair{mark.o, o}, std::pair{mark.c, c}}) {
            POINT at{r.left + shift, r.top};
            ScreenToClient(window, &at);
            SetWindowPos(child(name), nullptr, at.x, at.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

void SizeToCaption(HWND label) {
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    const int length = GetWindowTextLengthW(label);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(label, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    const SIZE size = TextSize(label, font, text);
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32

#pragma once

// What a screen reader says of a control and what its tooltip shows, worked out from the
// window's description. Two fields are named by captions that the commands change (the
// quantity's and the second result's follow the volume and mass modes); their texts come
// from the captions as they stand.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "form/window_description.h"

namespace form {

// A field named by the caption beside it, with the unit after it.
struct CaptionedField {
    Control field, caption, unit;
};
inline constexpr std::array<CaptionedField, 2> kCaptionedFields = {
    CaptionedField{Control::Text1, Control::Label1, Control::Label7},
    CaptionedField{Control::Label14, Control::Label6, Control::Label12}};

// The field a caption of kCaptionedFields belongs to; nullptr for any other control.
const CaptionedField* CaptionedBy(Control caption);

// A control's text as the window shows it now, by the control's name.
using TextOf = std::function<std::string(std::string_view name)>;

// What a screen reader says the control is: the description's name, else its caption as it
// stands, else the caption row that names it, else its own text without '&' marks.
std::string SpokenName(std::span<const ControlRow> rows, const ControlRow& row,
                       const TextOf& textOf);

// The tooltip: the description's, or for a captioned field its caption and unit ("Tonnes,
// mt"); empty when the control has none.
std::string TipText(const ControlRow& row, const TextOf& textOf);

// A result field: bordered, of a fixed size, no tab stop; it shows what the commands write.
constexpr bool IsResult(const ControlRow& row) {
    return row.kind == Kind::Label && row.border == Border::FixedSingle && !row.sizesItself &&
           row.tabIndex < 0;
}

}  // namespace form

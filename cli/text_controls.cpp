#include "cli/text_controls.h"

#include "window/value_lists.h"

namespace cli {

using window::Control;

TextControls::TextControls(const calc::NumberFormat& format) {
    texts_[Index(Control::Combo3)] = window::InitialCorrection(format);
    texts_[Index(Control::Label1)] = "Volume at observed temp.";
    texts_[Index(Control::Label7)] = "m3";
    texts_[Index(Control::Label6)] = "Tonnes ";
    texts_[Index(Control::Label12)] = "mt";
    texts_[Index(Control::Label20)] = "Label20";
    texts_[Index(Control::Label21)] = "Label21";
}

void TextControls::SetText(Control c, std::string_view text) {
    texts_[Index(c)].assign(text);
    if (watched_ == c && !firstWrite_) firstWrite_ = texts_[Index(c)];
}

}  // namespace cli

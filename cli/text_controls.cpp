#include "cli/text_controls.h"

#include "form/window_description.h"

namespace cli {

using form::Control;

TextControls::TextControls(const calc::NumberFormat& format) {
    for (std::size_t i = 0; i < form::kControlCount; ++i) {
        texts_[i] = form::OpeningText(static_cast<Control>(i), format);
    }
}

void TextControls::SetText(Control c, std::string_view text) {
    texts_[Index(c)].assign(text);
    if (watched_ == c && !firstWrite_) firstWrite_ = texts_[Index(c)];
}

}  // namespace cli

#include "cli/text_controls.h"

#include "form/window_description.h"

namespace cli {

using form::Control;

namespace {

using OpeningTexts = std::array<std::string, form::kControlCount>;

// The window's opening texts under a locale's separator, looked up once: a batch opens a
// fresh window for every row.
const OpeningTexts& OpeningTextsFor(const calc::NumberFormat& format) {
    static thread_local std::string separator;
    static thread_local OpeningTexts texts;
    static thread_local bool made = false;
    if (!made || separator != calc::DecimalSeparatorOf(format)) {
        for (std::size_t i = 0; i < form::kControlCount; ++i) {
            texts[i] = form::OpeningText(static_cast<Control>(i), format);
        }
        separator = calc::DecimalSeparatorOf(format);
        made = true;
    }
    return texts;
}

}  // namespace

TextControls::TextControls(const calc::NumberFormat& format) : texts_(OpeningTextsFor(format)) {}

void TextControls::Reopen(const calc::NumberFormat& format) {
    const OpeningTexts& opening = OpeningTextsFor(format);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        if (written_[i]) texts_[i].assign(opening[i]);
        written_[i] = false;
    }
    vacuum = true;
    watched_.reset();
    firstWrite_.reset();
}

void TextControls::SetText(Control c, std::string_view text) {
    texts_[Index(c)].assign(text);  // in the room the text already has
    written_[Index(c)] = true;
    if (watched_ == c && !firstWrite_) firstWrite_ = texts_[Index(c)];
}

}  // namespace cli

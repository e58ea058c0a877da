#include "form/text_controls.h"

#include <map>
#include <mutex>

#include "form/window_description.h"

namespace form {

// A batch opens a fresh window for every row: the opening texts are made once.
const OpeningTexts& OpeningTextsFor(const calc::NumberFormat& format) {
    static std::mutex guard;
    static std::map<std::string, OpeningTexts, std::less<>> made;  // nodes stay put
    const std::string_view separator = calc::DecimalSeparatorOf(format);
    const std::lock_guard lock(guard);
    auto at = made.find(separator);
    if (at == made.end()) {
        at = made.emplace(std::string(separator), OpeningTexts{}).first;
        at->second.separator = separator;
        for (std::size_t i = 0; i < kTextControlCount; ++i) {
            at->second.texts[i] = OpeningText(static_cast<Control>(i), format);
        }
    }
    return at->second;
}

TextControls::TextControls(const calc::NumberFormat& format) : opening_(&OpeningTextsFor(format)) {}

void TextControls::Reopen(const calc::NumberFormat& format) {
    if (opening_->separator != calc::DecimalSeparatorOf(format))
        opening_ = &OpeningTextsFor(format);
    written_.fill(false);  // the written texts keep their room for the next writes
    basis = DensityBasis::Vacuum;
}

void TextControls::SetText(Control c, std::string_view text) {
    texts_[Index(c)].assign(text);  // in the room the text already has
    written_[Index(c)] = true;
}

}  // namespace form

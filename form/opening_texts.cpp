#include "form/opening_texts.h"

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

}  // namespace form

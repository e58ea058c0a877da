#include "form/opening_texts.h"

#include <map>
#include <mutex>

#include "calc/calc_error.h"
#include "form/window_description.h"

namespace form {
namespace {

// The separators real locales have are a character or two, and a process uses one or two.
constexpr std::size_t kKeptSeparators = 8;
constexpr std::size_t kKeptSeparatorBytes = 8;

// A caption ("m3", "Temperature") cannot be a number: only a text that starts as one does
// is read, so that opening a window throws nothing.
bool StartsAsANumber(std::string_view text, std::string_view separator) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    const char c = text[first];
    return (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           text.substr(first).starts_with(separator);
}

std::shared_ptr<const OpeningTexts> Made(std::string_view separator,
                                         const calc::NumberFormat& format) {
    auto made = std::make_shared<OpeningTexts>();
    made->separator = separator;
    for (std::size_t i = 0; i < kTextControlCount; ++i) {
        made->texts[i] = OpeningText(static_cast<Control>(i), format);
        if (!StartsAsANumber(made->texts[i], separator)) continue;
        try {
            made->numbers[i] = calc::ParseNumber(made->texts[i], format);
        } catch (const calc::CalcError&) {
        }
    }
    return made;
}

}  // namespace

// A batch opens a fresh window for every row: the opening texts are made once.
std::shared_ptr<const OpeningTexts> OpeningTextsFor(const calc::NumberFormat& format) {
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<const OpeningTexts>, std::less<>> kept;
    const std::string_view separator = calc::DecimalSeparatorOf(format);
    {
        const std::lock_guard lock(guard);
        if (const auto at = kept.find(separator); at != kept.end()) return at->second;
    }
    auto made = Made(separator, format);
    if (separator.size() > kKeptSeparatorBytes) return made;
    const std::lock_guard lock(guard);
    if (kept.size() >= kKeptSeparators) return made;
    return kept.try_emplace(std::string(separator), std::move(made)).first->second;
}

}  // namespace form

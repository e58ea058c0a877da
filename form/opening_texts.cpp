#include "form/opening_texts.h"

#include <map>
#include <mutex>

#include "form/window_description.h"

namespace form {
namespace {

// The separators real locales have are a character or two, and a process uses one or two.
constexpr std::size_t kKeptSeparators = 8;
constexpr std::size_t kKeptSeparatorBytes = 8;

std::shared_ptr<const OpeningTexts> Made(std::string_view separator,
                                         const calc::NumberFormat& format) {
    auto made = std::make_shared<OpeningTexts>();
    made->separator = separator;
    for (std::size_t i = 0; i < kTextControlCount; ++i) {
        made->texts[i] = OpeningText(static_cast<Control>(i), format);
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

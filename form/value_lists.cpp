#include "form/value_lists.h"

#include <cstdlib>
#include <string_view>

namespace form {
namespace {

// The decimal text of units × 10^-decimals, exactly: integer digit work, no doubles.
std::string ScaledText(long units, int decimals, std::string_view separator) {
    std::string digits = std::to_string(std::labs(units));
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string text = units < 0 ? "-" : "";
    text.append(digits, 0, digits.size() - places);
    if (places > 0) {
        text += separator;
        text.append(digits, digits.size() - places, places);
    }
    return text;
}

}  // namespace

std::string EntryText(const StepList& list, int k, const calc::NumberFormat& format) {
    return ScaledText(list.first + k, list.decimals, calc::DecimalSeparatorOf(format));
}

}  // namespace form

#include "window/value_lists.h"

#include <cstdlib>
#include <string_view>

namespace window {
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

std::string_view SeparatorOf(const calc::NumberFormat& format) {
    return format.decimal.empty() ? std::string_view(".") : std::string_view(format.decimal);
}

std::vector<std::string> Steps(long first, long count, int decimals,
                               const calc::NumberFormat& format) {
    const std::string_view separator = SeparatorOf(format);
    std::vector<std::string> list;
    list.reserve(static_cast<std::size_t>(count));
    for (long k = 0; k < count; ++k) list.push_back(ScaledText(first + k, decimals, separator));
    return list;
}

}  // namespace

std::vector<std::string> TemperatureList(const calc::NumberFormat& format) {
    return Steps(-180, 1131, 1, format);  // -18.0 .. 95.0 by 0.1
}

std::vector<std::string> DensityList(const calc::NumberFormat& format) {
    return Steps(7000, 3750, 4, format);  // 0.7000 .. 1.0749 by 0.0001
}

std::vector<std::string> CorrectionList(const calc::NumberFormat& format) {
    return Steps(70, 41, 5, format);  // 0.00070 .. 0.00110 by 0.00001
}

std::string InitialCorrection(const calc::NumberFormat& format) {
    return ScaledText(1, 3, SeparatorOf(format));
}

}  // namespace window

#include "calc/decimal15.h"

#include <charconv>
#include <cstring>
#include <string_view>
#include <system_error>

namespace calc::detail {

Decimal15 ToDecimal15(double x) {
    Decimal15 out;
    if (x == 0.0) {
        out.digits.fill('0');
        return out;
    }
    // "d.dddddddddddddde±XX": 1 + 1 + 14 + 1 + 1 + up to 3 = 21 characters (sign excluded).
    char buf[32];
    const double magnitude = x < 0 ? -x : x;
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                   kSignificantDigits - 1);
    out.negative = x < 0;
    out.digits[0] = buf[0];
    std::memcpy(out.digits.data() + 1, buf + 2, kSignificantDigits - 1);
    const char* e = buf + 2 + (kSignificantDigits - 1);  // at 'e'
    const bool negExp = e[1] == '-';
    int exponent = 0;
    for (const char* p = e + 2; p < res.ptr; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    out.exponent = negExp ? -exponent : exponent;
    // The doubles nearest the largest finite one round up, at 15 digits, past it: such a
    // text would not read back. Those few are written with the largest digits that do.
    constexpr std::string_view kLargest = "179769313486231";
    if (out.exponent == 308 && std::string_view(out.digits.data(), kSignificantDigits) > kLargest) {
        std::memcpy(out.digits.data(), kLargest.data(), kSignificantDigits);
    }
    return out;
}

}  // namespace calc::detail

#include "calc/decimal15.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

#include "calc/integer15.h"

namespace calc::detail {
namespace {

// v < 10^4 as four digits.
void PutFour(std::uint32_t v, char* at) {
    std::memcpy(at, &kTwoDigits[2 * (v / 100)], 2);
    std::memcpy(at + 2, &kTwoDigits[2 * (v % 100)], 2);
}

// q < 10^15 as fifteen digits, in four groups that are worked out side by side.
void PutFifteen(std::uint64_t q, char* at) {
    const auto top = static_cast<std::uint32_t>(q / 100000000);  // < 10^7
    const auto low = static_cast<std::uint32_t>(q % 100000000);
    at[0] = static_cast<char>('0' + top / 1000000);
    std::memcpy(at + 1, &kTwoDigits[2 * (top / 10000 % 100)], 2);
    PutFour(top % 10000, at + 3);
    PutFour(low / 10000, at + 7);
    PutFour(low % 10000, at + 11);
}

}  // namespace

void PutDigitChars(const Decimal15& d, char* at) { PutFifteen(d.m, at); }

Decimal15 ToDecimal15(double x) {
    Decimal15 out;
    if (x == 0.0) return out;
    out.negative = x < 0;
    const double magnitude = x < 0 ? -x : x;
    if (ExactInteger(magnitude, out.m, out.exponent)) return out;
    // "d.dddddddddddddde±XX": 1 + 1 + 14 + 1 + 1 + up to 3 = 21 characters (sign excluded).
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                   kSignificantDigits - 1);
    out.m = static_cast<std::uint64_t>(buf[0] - '0');
    for (const char* p = buf + 2; p < buf + 2 + (kSignificantDigits - 1); ++p) {
        out.m = out.m * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    const char* e = buf + 2 + (kSignificantDigits - 1);  // at 'e'
    const bool negExp = e[1] == '-';
    int exponent = 0;
    for (const char* p = e + 2; p < res.ptr; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    out.exponent = negExp ? -exponent : exponent;
    // The doubles nearest the largest finite one round up, at 15 digits, past it: such a
    // text would not read back. Those few are written with the largest digits that do.
    constexpr std::uint64_t kLargest = 179769313486231;
    if (out.exponent == 308 && out.m > kLargest) out.m = kLargest;
    return out;
}

}  // namespace calc::detail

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

constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> t{};
    for (std::size_t i = 0; i < 100; ++i) {
        t[2 * i] = static_cast<char>('0' + i / 10);
        t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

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

bool ExactDigits(double magnitude, Decimal15& out) {
    if (!ExactInteger(magnitude, out.m, out.exponent)) return false;
    PutFifteen(out.m, out.digits.data());
    return true;
}

}  // namespace

Decimal15 ToDecimal15(double x) {
    Decimal15 out;
    if (x == 0.0) {
        out.digits.fill('0');
        return out;
    }
    out.negative = x < 0;
    if (ExactDigits(x < 0 ? -x : x, out)) return out;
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
    for (const char c : out.digits) out.m = out.m * 10 + static_cast<std::uint64_t>(c - '0');
    return out;
}

Integer15 ToInteger15(double x) {
    Integer15 out;
    if (x == 0.0) return out;
    out.negative = x < 0;
    if (ExactInteger(x < 0 ? -x : x, out.m, out.exponent)) return out;
    const Decimal15 d = ToDecimal15(x);  // the magnitudes the integers above do not reach
    out.m = d.m;
    out.exponent = d.exponent;
    return out;
}

}  // namespace calc::detail

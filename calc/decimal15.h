#pragma once

// Internal to the numeric core: a double brought to 15 significant decimal digits.

#include <array>
#include <cstdint>

namespace calc::detail {

inline constexpr int kSignificantDigits = 15;

// value = (negative ? -1 : 1) × d0.d1…d14 × 10^exponent; digits are '0'..'9'.
// Zero is all zeros with exponent 0 and negative false.
struct Decimal15 {
    bool negative = false;
    int exponent = 0;
    std::array<char, kSignificantDigits> digits{};
    std::uint64_t m = 0;  // the same digits as one integer, d0d1…d14
};

// x must be finite; correctly rounded to nearest (std::to_chars), except that magnitudes
// above 1.79769313486231e308 give those digits, so that every result reads back as a double.
Decimal15 ToDecimal15(double x);

// The same digits as one integer: value = ±m × 10^(exponent - 14), m from 10^14 to below
// 10^15 (0 for zero). For the texts made straight from the digits' value.
struct Integer15 {
    bool negative = false;
    int exponent = 0;
    std::uint64_t m = 0;
};
Integer15 ToInteger15(double x);

}  // namespace calc::detail

#pragma once

// Internal to the numeric core: a double brought to 15 significant decimal digits.

#include <array>
#include <cstdint>

namespace calc::detail {

inline constexpr int kSignificantDigits = 15;

// value = (negative ? -1 : 1) × m × 10^(exponent - 14): the digits d0d1…d14 as one integer,
// m from 10^14 to below 10^15. Zero is m = 0 with exponent 0 and negative false.
struct Decimal15 {
    bool negative = false;
    int exponent = 0;
    std::uint64_t m = 0;
};

// x must be finite; correctly rounded to nearest (std::to_chars), except that magnitudes
// above 1.79769313486231e308 give those digits, so that every result reads back as a double.
Decimal15 ToDecimal15(double x);

// The digits as characters '0'..'9', d0 first, written at `at` (15 of them): made only for the
// texts that need them one by one (the others are made from m by integer division). Written
// where the caller wants them: an array of 15 returned by value would go through memory.
void PutDigitChars(const Decimal15& d, char* at);

}  // namespace calc::detail

#pragma once

// Internal to the numeric core: a double's 15 significant digits as one integer, worked out
// exactly in 128-bit integers. Inline, for the loops that make a text of every number they
// compute (a factor table's cells).

#include <array>
#include <bit>
#include <cstdint>

#include "calc/powers_of_ten.h"

namespace calc::detail {

// floor(n·log10 2) in integers: 78913 / 2^18 is log10 2 to within 2^-24, close enough over
// the exponents a double has (checked below against log10 2 to 20 decimals).
inline constexpr int FloorLog10OfTwoTo(int n) { return (n * 78913) >> 18; }
__extension__ typedef __int128 SignedWide;
inline constexpr bool FloorLog10OfTwoHolds() {
    constexpr SignedWide kLog10Of2 = SignedWide{3010299956639811952} * 10 + 1;  // × 10^-20
    constexpr SignedWide kScale = SignedWide{10000000000} * 10000000000;
    for (int n = -1100; n <= 1100; ++n) {
        const SignedWide product = n * kLog10Of2;
        const SignedWide floor =
            product >= 0 ? product / kScale : -((-product + kScale - 1) / kScale);
        if (floor != FloorLog10OfTwoTo(n)) return false;
    }
    return true;
}
static_assert(FloorLog10OfTwoHolds());

// "00" to "99": the digits of a number written two at a time.
inline constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> t{};
    for (std::size_t i = 0; i < 100; ++i) {
        t[2 * i] = static_cast<char>('0' + i / 10);
        t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// The 15 digits of a magnitude from 1e-8 to below 1e15, worked out exactly in integers: the
// magnitude is m·2^-s, so its digits are m·10^k / 2^s rounded to the nearest integer, halves
// to the even one (as to_chars rounds), with k = 14 - e making that integer 15 digits long.
// m·10^k stays below 2^127 (m < 2^53, 10^k ≤ 10^22). False for the other magnitudes.
inline bool ExactInteger(double magnitude, std::uint64_t& digits, int& exponentOut) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    if (biased == 0) return false;     // subnormal
    const int binary = biased - 1075;  // magnitude = m·2^binary
    if (binary > 0) return false;      // 2^53 and above
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const auto s = static_cast<unsigned>(-binary);
    if (s >= 127) return false;  // below 2^-74: beyond the integers here
    // 2^(binary+52) ≤ magnitude < 2^(binary+53): e is this estimate or the next above it.
    int e = FloorLog10OfTwoTo(binary + 52);
    // The next above when the magnitude has reached its power of ten (near enough: the loop
    // below finds the power of ten again; a wrong guess upwards only falls back).
    if (e >= -kExactPowers && e < kExactPowers && magnitude >= DoubleTenTo(e + 1)) {
        ++e;
    }
    for (int attempt = 0; attempt < 2; ++attempt, ++e) {
        const int k = 14 - e;
        if (k < 0 || k > 22) return false;
        // 10^k below 2^64 up to 10^19: one multiplication of two 64-bit integers.
        const Wide power = kPowersOfTen[static_cast<std::size_t>(k)];
        const Wide product =
            k <= 19 ? Wide{m} * static_cast<std::uint64_t>(power) : Wide{m} * power;
        Wide q = product >> s;
        if (q >= kPowersOfTen[15]) continue;  // e was one too small
        if (s > 0) {
            const Wide rest = product & ((Wide{1} << s) - 1);
            const Wide half = Wide{1} << (s - 1);
            if (rest > half || (rest == half && (q & 1) != 0)) ++q;
        }
        if (q < kPowersOfTen[14]) return false;  // e guessed one too large: to_chars decides
        int exponent = e;
        if (q == kPowersOfTen[15]) {
            q = kPowersOfTen[14];
            ++exponent;
        }
        digits = static_cast<std::uint64_t>(q);
        exponentOut = exponent;
        return true;
    }
    return false;
}

}  // namespace calc::detail

#pragma once

// The window's number texts done the cheapest plain way, for the floors: each number kept as
// its 15 significant digits in one integer and a power of ten, worked out once by integer
// arithmetic (the double's binary fraction times a power of ten in 128 bits, rounded half to
// even, as to_chars rounds: bench/integer_digits_check.cpp compares them with to_chars on
// random doubles); rounding and fixed decimals by integer division straight into the output;
// a figure read back as its integer over a power of ten (one correctly rounded division).
// No text is made to be read again, and nothing is allocated.

#include <bit>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace bench::plain {

constexpr int kDigits = 15;
__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kTen[20] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL,
                                    10000000000000000ULL,
                                    100000000000000000ULL,
                                    1000000000000000000ULL,
                                    10000000000000000000ULL};
// 10^k as doubles, exact for k <= 22.
constexpr double kTenDouble[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// x = ±m·10^(exponent-14), m from 10^14 to below 10^15 (0 for zero).
struct Decimal {
    bool negative;
    std::uint64_t m;
    int exponent;
};

// The fallback for magnitudes the integers below do not reach: to_chars.
inline Decimal ViaToChars(double x) {
    Decimal d{x < 0, 0, 0};
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                   std::chars_format::scientific, kDigits - 1)
                         .ptr;
    std::uint64_t m = static_cast<std::uint64_t>(buf[0] - '0');
    for (int i = 2; i < kDigits + 1; ++i) m = m * 10 + static_cast<std::uint64_t>(buf[i] - '0');
    d.m = m;
    const char* e = buf + kDigits + 2;  // after "d.dddddddddddddde"
    if (*e == '+') ++e;
    std::from_chars(e, end, d.exponent);
    return d;
}

inline Decimal ToDecimal(double x) {
    if (x == 0) return {false, 0, 0};
    const double a = std::fabs(x);
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int binary = static_cast<int>(bits >> 52) - 1075;  // a = f·2^binary
    const std::uint64_t f = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    // The decimal exponent from the binary one, then at most one step.
    int e = ((binary + 52) * 78913) >> 18;
    if (binary > 0 || binary < -126 || (bits >> 52) == 0) return ViaToChars(x);
    const auto s = static_cast<unsigned>(-binary);
    for (int attempt = 0; attempt < 2; ++attempt, ++e) {
        const int k = 14 - e;
        if (k < 0 || k > 19) return ViaToChars(x);
        const Wide product = Wide{f} * kTen[k];
        Wide q = product >> s;
        if (q >= kTen[15]) continue;
        if (s > 0) {
            const Wide rest = product & ((Wide{1} << s) - 1);
            const Wide half = Wide{1} << (s - 1);
            if (rest > half || (rest == half && (q & 1) != 0)) ++q;
        }
        if (q < kTen[14]) return ViaToChars(x);
        if (q == kTen[15]) return {x < 0, kTen[14], e + 1};
        return {x < 0, static_cast<std::uint64_t>(q), e};
    }
    return ViaToChars(x);
}

inline double Read(const char* first, const char* last) {
    double value = 0;
    std::from_chars(first, last, value);
    return value;
}

// The value of m·10^-places as the nearest double: one division where both are exact.
inline double Value(std::uint64_t m, int places, bool negative) {
    double v = 0;
    if (places >= 0 && places <= 22 && m < (1ULL << 53)) {
        v = static_cast<double>(m) / kTenDouble[places];
    } else {
        char text[48];
        const int n = std::snprintf(text, sizeof text, "%" PRIu64 "e%d", m, -places);
        v = Read(text, text + n);
    }
    return negative ? -v : v;
}

// What the digits' text reads back as.
inline double ReadBack(const Decimal& d) { return Value(d.m, 14 - d.exponent, d.negative); }

// The window's NumberText: 15 significant digits, no trailing zeros, "." as the separator
// (the generated numbers never need the exponent form). Returns the end.
inline char* NumberText(const Decimal& d, char* out) {
    if (d.m == 0) {
        *out++ = '0';
        return out;
    }
    char digits[kDigits];
    std::uint64_t m = d.m;
    for (int i = kDigits - 1; i >= 0; --i, m /= 10) digits[i] = static_cast<char>('0' + m % 10);
    int n = kDigits;
    while (n > 1 && digits[n - 1] == '0') --n;
    if (d.negative) *out++ = '-';
    const int e = d.exponent;
    if (e >= 0) {
        for (int i = 0; i <= e; ++i) *out++ = i < n ? digits[i] : '0';
        if (n > e + 1) {
            *out++ = '.';
            for (int i = e + 1; i < n; ++i) *out++ = digits[i];
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -e - 1; ++i) *out++ = '0';
        for (int i = 0; i < n; ++i) *out++ = digits[i];
    }
    return out;
}

inline char* NumberText(double x, char* out) { return NumberText(ToDecimal(x), out); }

// The digits brought to `places` decimals by integer division: M of M·10^-places, halves
// to the even M or away from zero.
inline std::uint64_t Rounded(const Decimal& d, int places, bool away) {
    const int drop = 14 - d.exponent - places;  // digits below the last place kept
    if (drop <= 0) return d.m * kTen[-drop];    // (the benchmark's numbers stay in range)
    if (drop > 15) return 0;
    const std::uint64_t unit = kTen[drop];
    std::uint64_t q = d.m / unit;
    const std::uint64_t rest = d.m % unit, half = unit / 2;
    if (rest > half || (rest == half && (away || (q & 1) != 0))) ++q;
    return q;
}

inline double RoundHalfEven(const Decimal& x, int places) {
    return Value(Rounded(x, places, false), places, x.negative);
}
inline double RoundHalfEven(double x, int places) { return RoundHalfEven(ToDecimal(x), places); }

// The window's FormatFixed without grouping: half away from zero, negative in parentheses.
inline char* FormatFixed(const Decimal& x, int places, char* out) {
    const std::uint64_t q = Rounded(x, places, true);
    char digits[24];
    int n = 0;
    for (std::uint64_t v = q; v != 0 || n < places + 1; v /= 10) {
        digits[n++] = static_cast<char>('0' + v % 10);
    }
    const bool negative = x.negative && q != 0;
    if (negative) *out++ = '(';
    for (int i = n - 1; i >= places; --i) *out++ = digits[i];
    *out++ = '.';
    for (int i = places - 1; i >= 0; --i) *out++ = digits[i];
    if (negative) *out++ = ')';
    return out;
}
inline char* FormatFixed(double x, int places, char* out) {
    return FormatFixed(ToDecimal(x), places, out);
}

}  // namespace bench::plain

#pragma once

// The window's number texts done plainly, for the floors: 15 significant digits through
// to_chars and from_chars in stack buffers, the same rounding rules, no allocation.

#include <charconv>
#include <cmath>
#include <cstring>

namespace bench::plain {

constexpr int kDigits = 15;

// x to 15 significant digits: the digits and the power of ten of the first.
struct Decimal {
    bool negative;
    char digits[kDigits];
    int exponent;
};

inline Decimal ToDecimal(double x) {
    Decimal d{x < 0, {}, 0};
    if (x == 0) {
        std::memset(d.digits, '0', kDigits);
        return d;
    }
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                   std::chars_format::scientific, kDigits - 1)
                         .ptr;
    d.digits[0] = buf[0];
    std::memcpy(d.digits + 1, buf + 2, kDigits - 1);
    const char* exponent = buf + kDigits + 2;  // after "d.dddddddddddddde"
    if (*exponent == '+') ++exponent;          // from_chars takes "-" only
    std::from_chars(exponent, end, d.exponent);
    return d;
}

inline double Read(const char* first, const char* last) {
    double value = 0;
    std::from_chars(first, last, value);
    return value;
}

// The window's NumberText: 15 significant digits, no trailing zeros, "." as the separator
// (the generated numbers never need the exponent form). Returns the end.
inline char* NumberText(const Decimal& d, char* out) {
    bool zero = true;
    for (char c : d.digits) zero = zero && c == '0';
    if (zero) {
        *out++ = '0';
        return out;
    }
    int n = kDigits;
    while (n > 1 && d.digits[n - 1] == '0') --n;
    if (d.negative) *out++ = '-';
    const int e = d.exponent;
    if (e >= 0) {
        for (int i = 0; i <= e; ++i) *out++ = i < n ? d.digits[i] : '0';
        if (n > e + 1) {
            *out++ = '.';
            for (int i = e + 1; i < n; ++i) *out++ = d.digits[i];
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -e - 1; ++i) *out++ = '0';
        for (int i = 0; i < n; ++i) *out++ = d.digits[i];
    }
    return out;
}

inline char* NumberText(double x, char* out) { return NumberText(ToDecimal(x), out); }

// x rounded to `places` decimals on its 15-digit decimal, ties to even or away from zero:
// the whole digits M of M x 10^-places, without leading zeros ("0" for zero).
inline int Round(const Decimal& d, int places, bool away, char* m, bool& negative) {
    negative = d.negative;
    const int kept = d.exponent + places + 1;
    int len = 0;
    if (kept < 0) {
        m[len++] = '0';
    } else {
        for (int i = 0; i < kept; ++i) m[len++] = i < kDigits ? d.digits[i] : '0';
        if (kept < kDigits) {
            const char first = d.digits[kept];
            bool rest = false;
            for (int i = kept + 1; i < kDigits; ++i) rest = rest || d.digits[i] != '0';
            bool up = first > '5' || (first == '5' && rest);
            if (first == '5' && !rest) up = away || (len > 0 && (m[len - 1] - '0') % 2 == 1);
            if (up) {
                int i = len;
                while (i > 0 && m[i - 1] == '9') m[--i] = '0';
                if (i == 0) {
                    std::memmove(m + 1, m, static_cast<std::size_t>(len));
                    m[0] = '1';
                    ++len;
                } else {
                    ++m[i - 1];
                }
            }
        }
        if (len == 0) m[len++] = '0';
    }
    int lead = 0;
    while (lead < len - 1 && m[lead] == '0') ++lead;
    if (lead > 0) {
        std::memmove(m, m + lead, static_cast<std::size_t>(len - lead));
        len -= lead;
    }
    if (len == 1 && m[0] == '0') negative = false;
    return len;
}

inline double RoundHalfEven(const Decimal& x, int places) {
    char m[64];
    bool negative = false;
    int len = Round(x, places, false, m + 1, negative);
    char* first = m + 1;
    if (negative) *--first = '-', ++len;
    first[len++] = 'e';
    first[len++] = '-';
    first[len++] = static_cast<char>('0' + places);
    return Read(first, first + len);
}
inline double RoundHalfEven(double x, int places) { return RoundHalfEven(ToDecimal(x), places); }

// The window's FormatFixed without grouping: half away from zero, negative in parentheses.
inline char* FormatFixed(const Decimal& x, int places, char* out) {
    char m[64];
    bool negative = false;
    int len = Round(x, places, true, m, negative);
    if (len < places + 1) {
        std::memmove(m + (places + 1 - len), m, static_cast<std::size_t>(len));
        std::memset(m, '0', static_cast<std::size_t>(places + 1 - len));
        len = places + 1;
    }
    if (negative) *out++ = '(';
    for (int i = 0; i < len - places; ++i) *out++ = m[i];
    *out++ = '.';
    for (int i = len - places; i < len; ++i) *out++ = m[i];
    if (negative) *out++ = ')';
    return out;
}
inline char* FormatFixed(double x, int places, char* out) {
    return FormatFixed(ToDecimal(x), places, out);
}

}  // namespace bench::plain

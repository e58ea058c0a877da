#include "calc/numeric_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "calc/calc_error.h"
#include "calc/decimal15.h"
#include "calc/integer15.h"

namespace calc {
namespace {

using detail::Decimal15;
using detail::kSignificantDigits;

constexpr int kMaxDecimals = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn, gnu::noinline, gnu::cold]] void NotANumber() {
    throw CalcError("the text is not a number");
}

// Whether a number that from_chars found out of range is too small (it then reads as
// zero) rather than too large. text: sign, digits with "." and an optional exponent.
bool Underflows(std::string_view text) {
    std::size_t i = (!text.empty() && text.front() == '-') ? 1 : 0;
    long position = -1;  // power of ten of the leading non-zero digit, once found
    long intDigits = 0;
    bool inFraction = false;
    bool found = false;
    long fractionZeros = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.') {
            inFraction = true;
        } else if (!found && c == '0') {
            if (inFraction) ++fractionZeros;
        } else if (!found) {
            found = true;
            position = inFraction ? -(fractionZeros + 1) : 0;
            if (!inFraction) intDigits = 1;
        } else if (!inFraction) {
            ++intDigits;
        }
    }
    if (!found) return true;
    if (position == 0) position = intDigits - 1;
    long exponent = 0;
    if (i < text.size()) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        for (; i < text.size(); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000L);
        if (negative) exponent = -exponent;
    }
    return position + exponent < 0;
}

// from_chars does the reading; the caller has made sure that what from_chars accepts here is
// exactly a number of ours (no "inf", "nan", no second sign).
// ±whole × 10^-places for a whole number below 2^53 and |places| at most 22: both operands
// exact, one IEEE operation, rounded once as from_chars rounds (Clinger's fast path).
inline double ScaledExactly(std::uint64_t whole, int places, bool negative) {
    const auto mantissa = static_cast<double>(whole);
    const double value = places >= 0 ? mantissa / detail::DoubleTenTo(places)
                                     : mantissa * detail::DoubleTenTo(-places);
    return negative ? -value : value;
}

// A plain decimal ("-12.345", no exponent) of at most 15 significant digits and 19 digits
// read exactly: its digits as a whole number below 2^53 and a power of ten a double holds,
// one division, rounded once as from_chars rounds (Clinger's fast path). False for any other
// text, which from_chars then reads.
inline bool PlainDecimal(const char* first, const char* last, double& value) {
    const bool negative = first != last && *first == '-';
    const char* p = first + (negative ? 1 : 0);
    std::uint64_t whole = 0;
    const char* const start = p;
    for (; p != last && IsDigit(*p); ++p) whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
    const auto before = p - start;
    std::ptrdiff_t places = 0;
    if (p != last && *p == '.') {
        const char* const fraction = ++p;
        for (; p != last && IsDigit(*p); ++p) {
            whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
        }
        places = p - fraction;
        if (places == 0) return false;
    }
    // At most 19 digits cannot overflow; below 10^15 the whole number has at most 15
    // significant ones and is exact in a double.
    if (p != last || before == 0 || before + places > 19 || whole >= 1'000'000'000'000'000) {
        return false;
    }
    value = ScaledExactly(whole, static_cast<int>(places), negative);
    return true;
}

// Why a text is not read as a number.
enum class Unread { None, NotANumber, TooLarge };

inline Unread FromCharsTo(const char* first, const char* last, double& value) {
    if (PlainDecimal(first, last, value)) return Unread::None;
    const auto res = std::from_chars(first, last, value);
    if (res.ptr != last) return Unread::NotANumber;
    if (res.ec != std::errc()) [[unlikely]] {
        if (res.ec != std::errc::result_out_of_range) return Unread::NotANumber;
        // A value too small for a double reads as (signed) zero; one too large fails.
        if (!Underflows(std::string_view(first, static_cast<std::size_t>(last - first)))) {
            return Unread::TooLarge;
        }
        value = *first == '-' ? -0.0 : 0.0;
    }
    return Unread::None;
}

// The number proper after an optional sign, with a separator other than ".": a point is no
// separator here, and the locale's becomes one for from_chars.
[[gnu::noinline]] Unread WithSeparatorTo(std::string_view t, std::string_view dec, double& value) {
    if (t.find('.') != std::string_view::npos) return Unread::NotANumber;
    const std::size_t sep = t.find(dec);
    if (sep == std::string_view::npos) return FromCharsTo(t.data(), t.data() + t.size(), value);
    const std::size_t size = t.size() - dec.size() + 1;
    char local[128];
    std::string heap;
    char* buf = local;
    if (size > sizeof local) {
        heap.resize(size);
        buf = heap.data();
    }
    std::copy(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(sep), buf);
    buf[sep] = '.';
    std::copy(t.begin() + static_cast<std::ptrdiff_t>(sep + dec.size()), t.end(), buf + sep + 1);
    return FromCharsTo(buf, buf + size, value);
}

Unread ReadTo(std::string_view text, const NumberFormat& format, double& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && IsBlank(*first)) ++first;
    while (last != first && IsBlank(last[-1])) --last;
    if (first == last) return Unread::NotANumber;
    // from_chars takes "-" but not "+", and reads "inf" and "nan": the number proper must
    // start with a digit or the separator, right after at most one sign. The sign varies
    // from one text to the next, so it is stepped over without a branch.
    const char lead = *first;
    first += lead == '+';
    const char* body = first + (lead == '-');
    if (body == last) return Unread::NotANumber;
    const std::string& dec = format.decimal;
    if (dec.empty() || (dec.size() == 1 && dec.front() == '.')) {
        if (!IsDigit(*body) && *body != '.') return Unread::NotANumber;
        return FromCharsTo(first, last, value);
    }
    const std::string_view number(first, static_cast<std::size_t>(last - first));
    const std::string_view rest(body, static_cast<std::size_t>(last - body));
    if (!IsDigit(*body) && !rest.starts_with(dec)) return Unread::NotANumber;
    return WithSeparatorTo(number, dec, value);
}

[[noreturn, gnu::noinline, gnu::cold]] void Refuse(Unread why) {
    if (why == Unread::TooLarge) throw CalcError("the number is beyond the range of a double");
    NotANumber();
}

// ---- writing -------------------------------------------------------------------------

// ±whole × 10^-places as the double nearest it: one exact division where 10^places is exact
// (whole is below 10^15 < 2^53), else from_chars on "whole e -places", correctly rounded.
double NearestOf(std::uint64_t whole, int places, bool negative) {
    if (places >= -detail::kExactPowers && places <= detail::kExactPowers) {
        return ScaledExactly(whole, places, negative);
    }
    char text[48];
    char* at = text;
    if (negative) *at++ = '-';
    at = std::to_chars(at, text + 24, whole).ptr;  // at most 20 digits
    *at++ = 'e';
    at = std::to_chars(at, text + sizeof text, -places).ptr;
    double value = 0.0;
    if (FromCharsTo(text, at, value) != Unread::None) NotANumber();  // digits of a double: never
    return value;
}

// The count of the 15 digits up to the last that is not 0, for m from 10^14 to below 10^15:
// its trailing zeros found by halves.
int SignificantCountOf(std::uint64_t m) {
    int zeros = 0;
    if (m % 100000000 == 0) {
        m /= 100000000;
        zeros += 8;
    }
    if (m % 10000 == 0) {
        m /= 10000;
        zeros += 4;
    }
    if (m % 100 == 0) {
        m /= 100;
        zeros += 2;
    }
    if (m % 10 == 0) ++zeros;
    return kSignificantDigits - zeros;
}

void RequireFinite(double x) {
    if (!std::isfinite(x)) throw CalcError("not a finite number");
}

void RequireDecimals(int decimals) {
    if (decimals < 0 || decimals > kMaxDecimals) {
        throw std::invalid_argument("decimals must lie in 0..15");
    }
}

char* PutSeparator(std::string_view separator, char* at) {
    if (separator.size() == 1) {
        *at++ = separator.front();
        return at;
    }
    return std::copy(separator.begin(), separator.end(), at);
}

// n bytes, at most 16, from `from` to `to`, returning the place after them: in two
// overlapping moves of a fixed size, without a call.
inline char* CopyShortRun(char* to, const char* from, std::size_t n) {
    if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
    return to + n;
}

// A run of digits of any length: most are short.
inline char* CopyRun(char* to, const char* from, std::size_t n) {
    if (n > 16) return static_cast<char*>(std::memcpy(to, from, n)) + n;
    return CopyShortRun(to, from, n);
}

enum class Tie { ToEven, AwayFromZero };

// m over `unit`, a power of ten, rounded: the tie to the even quotient or away from zero.
template <std::uint64_t unit>
std::uint64_t Dropped(std::uint64_t m, Tie tie) {
    const std::uint64_t q = m / unit, rest = m - q * unit;
    constexpr std::uint64_t half = unit / 2;
    const bool up = rest > half || (rest == half && (tie == Tie::AwayFromZero || (q & 1) != 0));
    return q + (up ? 1 : 0);
}

template <std::size_t k>
constexpr auto kTen = static_cast<std::uint64_t>(detail::kPowersOfTen[k]);

// The digits rounded to `decimals` places, as M × 10^-decimals with M = whole × 10^zeros:
// the digits' own integer with zeros after it where none is dropped, else that integer over
// a power of ten, rounded (whole then at most 10^15).
struct Rounded {
    std::uint64_t whole = 0;
    int zeros = 0;
};

Rounded RoundedTo(const Digits15& d, int decimals, Tie tie) {
    const int drop = kSignificantDigits - 1 - d.exponent - decimals;  // digits dropped
    if (d.m == 0 || drop > kSignificantDigits) return {};  // below a tenth of the last place
    if (drop <= 0) return {d.m, -drop};
    // A division by each power of ten as a constant: a multiplication, not a divide.
    switch (drop) {
        case 1:
            return {Dropped<kTen<1>>(d.m, tie)};
        case 2:
            return {Dropped<kTen<2>>(d.m, tie)};
        case 3:
            return {Dropped<kTen<3>>(d.m, tie)};
        case 4:
            return {Dropped<kTen<4>>(d.m, tie)};
        case 5:
            return {Dropped<kTen<5>>(d.m, tie)};
        case 6:
            return {Dropped<kTen<6>>(d.m, tie)};
        case 7:
            return {Dropped<kTen<7>>(d.m, tie)};
        case 8:
            return {Dropped<kTen<8>>(d.m, tie)};
        case 9:
            return {Dropped<kTen<9>>(d.m, tie)};
        case 10:
            return {Dropped<kTen<10>>(d.m, tie)};
        case 11:
            return {Dropped<kTen<11>>(d.m, tie)};
        case 12:
            return {Dropped<kTen<12>>(d.m, tie)};
        case 13:
            return {Dropped<kTen<13>>(d.m, tie)};
        case 14:
            return {Dropped<kTen<14>>(d.m, tie)};
        default:
            return {Dropped<kTen<15>>(d.m, tie)};
    }
}

// The most digits a fixed text has: the largest double's 309 whole ones and 15 decimals (a
// carry only where digits are dropped, and then the number has at most 16).
constexpr std::size_t kMostWholeDigits = 309;
constexpr std::size_t kMostFixedDigits = kMostWholeDigits + kMaxDecimals;

std::size_t GroupSizeOf(const NumberFormat& format) {
    return format.groupSize > 0 ? static_cast<std::size_t>(format.groupSize) : 0;
}

}  // namespace

double ParseNumber(std::string_view text, const NumberFormat& format) {
    double value = 0.0;
    if (const Unread why = ReadTo(text, format, value); why != Unread::None) Refuse(why);
    return value;
}

std::optional<double> ReadNumber(std::string_view text, const NumberFormat& format) {
    double value = 0.0;
    if (ReadTo(text, format, value) != Unread::None) return std::nullopt;
    return value;
}

Digits15 DigitsOf(double x) {
    RequireFinite(x);
    return detail::ToDecimal15(x);
}

std::size_t NumberTextMostBytes(const NumberFormat& format) {
    // "-", the first digit, the separator, 14 digits, "e-308"
    return 1 + 1 + DecimalSeparatorOf(format).size() + 14 + 5;
}

char* PutNumberText(const Digits15& d, const NumberFormat& format, char* at) {
    if (d.m == 0) {
        *at++ = '0';
        return at;
    }
    const std::string_view dec = DecimalSeparatorOf(format);
    std::array<char, kSignificantDigits> digits;
    detail::PutDigitChars(d, digits.data());
    const auto n = static_cast<std::size_t>(SignificantCountOf(d.m));
    const auto run = [&at, &digits](std::size_t from, std::size_t to) {
        at = CopyShortRun(at, digits.data() + from, to - from);  // at most 15
    };
    if (d.negative) *at++ = '-';
    const int e = d.exponent;
    if (e >= 15 || e < -3) {
        *at++ = digits[0];
        if (n > 1) {
            at = PutSeparator(dec, at);
            run(1, n);
        }
        *at++ = 'e';
        return std::to_chars(at, at + 4, e).ptr;  // -308 to 308
    }
    if (e < 0) {
        *at++ = '0';
        at = PutSeparator(dec, at);
        for (int zero = -1; zero > e; --zero) *at++ = '0';  // at most two
        run(0, n);
        return at;
    }
    const auto whole = static_cast<std::size_t>(e) + 1;
    if (n <= whole) {
        run(0, n);
        std::memset(at, '0', whole - n);
        return at + (whole - n);
    }
    run(0, whole);
    at = PutSeparator(dec, at);
    run(whole, n);
    return at;
}

std::string NumberText(double x, const NumberFormat& format) {
    const Digits15 digits = DigitsOf(x);
    std::string text;
    AppendPut(text, NumberTextMostBytes(format),
              [&](char* at) { return PutNumberText(digits, format, at); });
    return text;
}

std::size_t FixedMostBytes(const NumberFormat& format) {
    // The parentheses, the digits, the decimal separator, a group separator between any two
    // whole digits (no more than there are: a bound without a division, asked for every write)
    return 2 + kMostFixedDigits + DecimalSeparatorOf(format).size() +
           (format.groupSize > 0 ? (kMostWholeDigits - 1) * format.group.size() : 0);
}

char* PutFixedText(const Digits15& x, int decimals, const NumberFormat& format, char* at) {
    RequireDecimals(decimals);
    const Rounded r = RoundedTo(x, decimals, Tie::AwayFromZero);
    // M's digits: `whole`'s, written from the last two at a time to end at `end`, zeros in
    // front up to one whole digit, then M's zeros after them.
    char buffer[24 + kMostWholeDigits];
    char* const end = buffer + 24;
    char* digits = end;
    std::uint64_t wide = r.whole;                   // at most 10^15
    for (; wide >= 100000000; wide /= 100000000) {  // eight at a time down to 32 bits
        auto low = static_cast<std::uint32_t>(wide % 100000000);
        for (int pair = 0; pair < 4; ++pair, low /= 100) {
            digits -= 2;
            std::memcpy(digits, &detail::kTwoDigits[2 * (low % 100)], 2);
        }
    }
    auto v = static_cast<std::uint32_t>(wide);
    for (; v >= 100; v /= 100) {
        digits -= 2;
        std::memcpy(digits, &detail::kTwoDigits[2 * (v % 100)], 2);
    }
    if (v >= 10) {
        digits -= 2;
        std::memcpy(digits, &detail::kTwoDigits[2 * v], 2);
    } else {
        *--digits = static_cast<char>('0' + v);
    }
    const auto places = static_cast<std::size_t>(decimals);
    const auto zeros = static_cast<std::size_t>(r.zeros);
    if (zeros != 0) std::memset(end, '0', zeros);
    while (static_cast<std::size_t>(end - digits) + zeros < places + 1) *--digits = '0';
    const std::size_t wholeSize = static_cast<std::size_t>(end - digits) + zeros - places;
    const std::size_t group = GroupSizeOf(format);
    const bool negative = x.negative && r.whole != 0;
    if (negative) *at++ = '(';
    if (group == 0 || wholeSize <= group) {
        at = CopyRun(at, digits, wholeSize);
    } else {
        // The first group is what is left over from whole groups, or a whole one.
        std::size_t first = wholeSize % group;
        if (first == 0) first = group;
        at = std::copy(digits, digits + first, at);
        for (std::size_t i = first; i < wholeSize; i += group) {
            at = std::copy(format.group.begin(), format.group.end(), at);
            at = std::copy(digits + i, digits + i + group, at);
        }
    }
    if (places > 0) {
        at = PutSeparator(DecimalSeparatorOf(format), at);
        at = CopyRun(at, digits + wholeSize, places);
    }
    if (negative) *at++ = ')';
    return at;
}

std::string FormatFixed(double x, int decimals, const NumberFormat& format) {
    const Digits15 digits = DigitsOf(x);
    std::string text;
    AppendPut(text, FixedMostBytes(format),
              [&](char* at) { return PutFixedText(digits, decimals, format, at); });
    return text;
}

double RoundHalfEven(const Digits15& digits, int decimals) {
    RequireDecimals(decimals);
    const Rounded r = RoundedTo(digits, decimals, Tie::ToEven);
    if (r.whole == 0) return 0.0;
    // Where digits were dropped, M is whole over 10^decimals: one exact division.
    if (r.zeros == 0) return ScaledExactly(r.whole, decimals, digits.negative);
    return NearestOf(r.whole, decimals - r.zeros, digits.negative);
}

double RoundHalfEven(double x, int decimals) { return RoundHalfEven(DigitsOf(x), decimals); }

bool ReadsBackAsDigits(const NumberFormat& format) {
    const std::string_view dec = DecimalSeparatorOf(format);
    // Such a separator is found in the text only where it was put, and read as "." there.
    return dec == "." || std::none_of(dec.begin(), dec.end(), [](char c) {
               return IsDigit(c) || IsBlank(c) || c == '.' || c == '+' || c == '-' || c == 'e' ||
                      c == 'E';
           });
}

std::optional<double> ReadBackOf(const Digits15& d, const NumberFormat& format) {
    // d0.d1…d14 × 10^exponent = d0d1…d14 × 10^(exponent - 14)
    if (ReadsBackAsDigits(format)) {
        return d.m == 0 ? 0.0 : NearestOf(d.m, kSignificantDigits - 1 - d.exponent, d.negative);
    }
    std::string text;
    AppendPut(text, NumberTextMostBytes(format),
              [&](char* at) { return PutNumberText(d, format, at); });
    return ReadNumber(text, format);
}

}  // namespace calc

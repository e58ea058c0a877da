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
    static constexpr std::array<double, 23> kPowers = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto mantissa = static_cast<double>(whole);
    const double value = places >= 0 ? mantissa / kPowers[static_cast<std::size_t>(places)]
                                     : mantissa * kPowers[static_cast<std::size_t>(-places)];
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

// The double nearest to ±m × 10^-places, when one IEEE operation gives it: m is below 2^53
// and 10^places is a power of ten a double holds exactly, so m / 10^places has both operands
// exact and is rounded once, as from_chars rounds (Clinger's fast path).
std::optional<double> ExactQuotient(std::string_view m, int places, bool negative) {
    if (m.size() > 15 || places < -22 || places > 22) return std::nullopt;  // 10^15 < 2^53
    std::uint64_t whole = 0;
    for (char c : m) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    return ScaledExactly(whole, places, negative);
}

// ---- writing -------------------------------------------------------------------------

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

// x rounded to `decimals` places as an integer digit string M, value = ±M × 10^-decimals.
// M has at most 309 + 15 + 1 digits (the largest double, 15 decimals, a carry): it lives
// on the stack.
struct ScaledDigits {
    bool negative = false;
    std::array<char, 336> buffer;
    std::size_t size = 0;
    // No leading zeros, but a single "0".
    std::string_view digits() const { return {buffer.data(), size}; }
};

enum class Tie { ToEven, AwayFromZero };

// Copies text into out at `at`, in room already there; returns the place after it.
std::size_t Put(std::string& out, std::size_t at, std::string_view text) {
    std::copy(text.begin(), text.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    return at + text.size();
}

ScaledDigits RoundTo(const Decimal15& d, int decimals, Tie tie) {
    const std::array<char, kSignificantDigits> digits = detail::DigitCharsOf(d);
    ScaledDigits out;
    out.negative = d.negative;
    char* m = out.buffer.data() + 1;  // room for a carry in front
    std::size_t len = 0;
    // Digit i has the power exponent - i; those with power >= -decimals are kept.
    const int kept = d.exponent + decimals + 1;
    if (kept >= kSignificantDigits) {
        std::copy(digits.begin(), digits.end(), m);
        len = kSignificantDigits;
        std::fill(m + len, m + kept, '0');
        len = static_cast<std::size_t>(kept);
    } else if (kept < 0) {
        m[len++] = '0';  // below a tenth of the last place: cannot reach a half
    } else {
        const auto k = static_cast<std::size_t>(kept);
        std::copy(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(k), m);
        len = k;
        const char first = digits[k];
        const bool restNonZero = std::any_of(digits.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                             digits.end(), [](char c) { return c != '0'; });
        bool up = false;
        if (first > '5' || (first == '5' && restNonZero)) {
            up = true;
        } else if (first == '5') {
            const bool lastOdd = k > 0 && ((m[len - 1] - '0') % 2 == 1);
            up = tie == Tie::AwayFromZero || lastOdd;
        }
        if (up) {
            std::size_t i = len;
            while (i > 0 && m[i - 1] == '9') m[--i] = '0';
            if (i == 0) {
                *--m = '1';
                ++len;
            } else {
                ++m[i - 1];
            }
        }
        if (len == 0) m[len++] = '0';
    }
    std::size_t lead = 0;
    while (lead + 1 < len && m[lead] == '0') ++lead;
    if (m[lead] == '0') {  // all zeros
        out.negative = false;
    }
    m += lead;
    len -= lead;
    if (m != out.buffer.data()) std::copy(m, m + len, out.buffer.data());
    out.size = len;
    return out;
}

}  // namespace

namespace {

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

std::string NumberText(double x, const NumberFormat& format) {
    std::string text;
    NumberTextTo(text, x, format);
    return text;
}

void NumberTextTo(std::string& out, double x, const NumberFormat& format) {
    NumberTextTo(out, DigitsOf(x), format);
}

Digits15 DigitsOf(double x) {
    RequireFinite(x);
    return detail::ToDecimal15(x);
}

void NumberTextTo(std::string& out, const Digits15& d, const NumberFormat& format) {
    out.clear();
    AppendNumberText(out, d, format);
}

void AppendNumberText(std::string& out, const Digits15& d, const NumberFormat& format) {
    AppendPut(out, NumberTextMostBytes(format),
              [&](char* at) { return PutNumberText(d, format, at); });
}

std::size_t NumberTextMostBytes(const NumberFormat& format) {
    // "-", 15 digits, "e-308" (or up to three zeros), the separator, and the 16 bytes a run
    // of digits is copied in.
    return 1 + 15 + 5 + DecimalSeparatorOf(format).size() + 16;
}

char* PutNumberText(const Digits15& d, const NumberFormat& format, char* at) {
    if (d.m == 0) {
        *at++ = '0';
        return at;
    }
    const std::string_view dec = DecimalSeparatorOf(format);
    // The digits with zeros after them, so that runs of them are copied 16 bytes at a time.
    char digits[32];
    std::memcpy(digits, detail::DigitCharsOf(d).data(), kSignificantDigits);
    std::memset(digits + kSignificantDigits, '0', sizeof digits - kSignificantDigits);
    const auto n = static_cast<std::size_t>(SignificantCountOf(d.m));
    const auto run = [&at, &digits](std::size_t from, std::size_t to) {
        std::memcpy(at, digits + from, 16);
        at += to - from;
    };
    const auto putDec = [&at, dec] {
        if (dec.size() == 1) {
            *at++ = dec.front();
        } else {
            at = std::copy(dec.begin(), dec.end(), at);
        }
    };
    if (d.negative) *at++ = '-';
    const int e = d.exponent;
    if (e >= 15 || e < -3) {
        *at++ = digits[0];
        if (n > 1) {
            putDec();
            run(1, n);
        }
        *at++ = 'e';
        at = std::to_chars(at, at + 4, e).ptr;  // -308 to 308
    } else if (e >= 0) {
        const auto whole = static_cast<std::size_t>(e) + 1;
        run(0, whole);  // the zeros after the digits included
        if (n > whole) {
            putDec();
            run(whole, n);
        }
    } else {
        *at++ = '0';
        putDec();
        std::memset(at, '0', 4);
        at += -e - 1;  // at most three zeros
        run(0, n);
    }
    return at;
}

namespace {

constexpr std::array<std::uint64_t, 20> kTenTo = [] {
    std::array<std::uint64_t, 20> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
}();

// m over `unit`, a power of ten, rounded: the tie to the even quotient or away from zero.
template <std::uint64_t unit>
std::uint64_t Dropped(std::uint64_t m, Tie tie) {
    const std::uint64_t q = m / unit, rest = m - q * unit;
    constexpr std::uint64_t half = unit / 2;
    const bool up = rest > half || (rest == half && (tie == Tie::AwayFromZero || (q & 1) != 0));
    return q + (up ? 1 : 0);
}

// M of M × 10^-decimals from the digits as one integer, by integer division: the tie to the
// even M or away from zero. Nothing where M would not fit the integer.
std::optional<std::uint64_t> RoundedInteger(const Digits15& d, int decimals, Tie tie) {
    const int drop = kSignificantDigits - 1 - d.exponent - decimals;  // digits dropped
    if (drop <= 0) {
        if (-drop > 4) return std::nullopt;
        return d.m * kTenTo[static_cast<std::size_t>(-drop)];
    }
    if (drop > kSignificantDigits) return 0;  // below a tenth of the last place
    // A division by each power of ten as a constant: a multiplication, not a divide.
    switch (drop) {
        case 1:
            return Dropped<kTenTo[1]>(d.m, tie);
        case 2:
            return Dropped<kTenTo[2]>(d.m, tie);
        case 3:
            return Dropped<kTenTo[3]>(d.m, tie);
        case 4:
            return Dropped<kTenTo[4]>(d.m, tie);
        case 5:
            return Dropped<kTenTo[5]>(d.m, tie);
        case 6:
            return Dropped<kTenTo[6]>(d.m, tie);
        case 7:
            return Dropped<kTenTo[7]>(d.m, tie);
        case 8:
            return Dropped<kTenTo[8]>(d.m, tie);
        case 9:
            return Dropped<kTenTo[9]>(d.m, tie);
        case 10:
            return Dropped<kTenTo[10]>(d.m, tie);
        case 11:
            return Dropped<kTenTo[11]>(d.m, tie);
        case 12:
            return Dropped<kTenTo[12]>(d.m, tie);
        case 13:
            return Dropped<kTenTo[13]>(d.m, tie);
        case 14:
            return Dropped<kTenTo[14]>(d.m, tie);
        default:
            return Dropped<kTenTo[15]>(d.m, tie);
    }
}

// FormatFixed's text from the digits as one integer, at `at`; nullptr where M would not fit.
char* PutFixed(const Digits15& x, int decimals, const NumberFormat& format, std::string_view dec,
               char* at) {
    const std::optional<std::uint64_t> rounded = RoundedInteger(x, decimals, Tie::AwayFromZero);
    if (!rounded) return nullptr;
    // M's digits, at least one whole one, written from the last two at a time into the end
    // of the buffer's first half: then in order, for the whole part's groups and the
    // decimals to be copied. Those are copied a fixed 24 bytes at a time (the buffer's second
    // half is there to be read so), since the room `at` has holds any text's 24 bytes more.
    char buffer[48];
    char* const end = buffer + 24;
    char* digits = end;
    std::uint64_t wide = *rounded;                  // below 2^64: 20 digits at most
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
    while (static_cast<std::size_t>(end - digits) < places + 1) *--digits = '0';
    const std::size_t wholeSize = static_cast<std::size_t>(end - digits) - places;
    const std::size_t group = format.groupSize > 0 ? static_cast<std::size_t>(format.groupSize) : 0;
    const bool negative = x.negative && *rounded != 0;
    if (negative) *at++ = '(';
    if (group == 0 || wholeSize <= group) {
        std::memcpy(at, digits, 24);
        at += wholeSize;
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
        if (dec.size() == 1) {
            *at++ = dec.front();
        } else {
            at = std::copy(dec.begin(), dec.end(), at);
        }
        std::memcpy(at, digits + wholeSize, 24);
        at += places;
    }
    if (negative) *at++ = ')';
    return at;
}

}  // namespace

double RoundHalfEven(double x, int decimals) { return RoundHalfEven(DigitsOf(x), decimals); }

double RoundHalfEven(const Digits15& digits, int decimals) {
    RequireDecimals(decimals);
    // M of M × 10^-decimals from the digits as one integer, the tie to the even M; its value
    // one exact division where M is below 2^53.
    if (const std::optional<std::uint64_t> rounded = RoundedInteger(digits, decimals, Tie::ToEven);
        rounded && *rounded < (std::uint64_t{1} << 53)) {
        return *rounded == 0 ? 0.0 : ScaledExactly(*rounded, decimals, digits.negative);
    }
    return detail::RoundHalfEvenByDigits(digits, decimals);
}

double detail::RoundHalfEvenByDigits(const Digits15& digits, int decimals) {
    RequireDecimals(decimals);
    const ScaledDigits r = RoundTo(digits, decimals, Tie::ToEven);
    if (r.digits() == "0") return 0.0;
    if (const auto exact = ExactQuotient(r.digits(), decimals, r.negative)) return *exact;
    // "M e-n" read back correctly rounded: the double nearest to the decimal multiple.
    char text[352];
    std::size_t n = 0;
    if (r.negative) text[n++] = '-';
    std::copy(r.digits().begin(), r.digits().end(), text + n);
    n += r.size;
    text[n++] = 'e';
    text[n++] = '-';
    n = static_cast<std::size_t>(std::to_chars(text + n, text + sizeof text, decimals).ptr - text);
    double value = 0.0;
    const auto res = std::from_chars(text, text + n, value);
    if (res.ec != std::errc()) throw CalcError("the rounded number is beyond a double");
    return value;
}

bool ReadsBackAsDigits(const NumberFormat& format) {
    const std::string_view dec = DecimalSeparatorOf(format);
    // Such a separator is found in the text only where it was put, and read as "." there.
    return dec == "." || std::none_of(dec.begin(), dec.end(), [](char c) {
               return IsDigit(c) || IsBlank(c) || c == '.' || c == '+' || c == '-' || c == 'e' ||
                      c == 'E';
           });
}

std::optional<double> ReadBackOf(const Digits15& d, const NumberFormat& format) {
    // d0.d1…d14 × 10^exponent = d0d1…d14 × 10^(exponent - 14), the digits below 2^53
    const int places = kSignificantDigits - 1 - d.exponent;
    if (ReadsBackAsDigits(format) && places >= -22 && places <= 22) {
        return ScaledExactly(d.m, places, d.negative);
    }
    std::string text;
    NumberTextTo(text, d, format);
    return ReadNumber(text, format);
}

double ReadBack(const Digits15& d, const NumberFormat& format) {
    if (const std::optional<double> value = ReadBackOf(d, format)) return *value;
    throw CalcError("the text does not read back as a number");
}

std::string FormatFixed(double x, int decimals, const NumberFormat& format) {
    return FormatFixed(DigitsOf(x), decimals, format);
}

std::string FormatFixed(const Digits15& x, int decimals, const NumberFormat& format) {
    std::string out;
    FormatFixedTo(out, x, decimals, format);
    return out;
}

void FormatFixedTo(std::string& out, const Digits15& x, int decimals, const NumberFormat& format) {
    out.clear();
    AppendFixed(out, x, decimals, format);
}

void AppendFixed(std::string& out, const Digits15& x, int decimals, const NumberFormat& format) {
    AppendPut(out, FixedMostBytes(format),
              [&](char* at) { return PutFixedText(x, decimals, format, at); });
}

void detail::FormatFixedByDigitsTo(std::string& out, const Digits15& x, int decimals,
                                   const NumberFormat& format) {
    RequireDecimals(decimals);
    const ScaledDigits r = RoundTo(x, decimals, Tie::AwayFromZero);
    const auto places = static_cast<std::size_t>(decimals);
    // M with at least one whole digit: zeros in front where it has fewer than places + 1.
    const std::size_t pad = r.size < places + 1 ? places + 1 - r.size : 0;
    const std::size_t digits = r.size + pad;
    const std::size_t wholeSize = digits - places;
    auto digitAt = [&](std::size_t i) { return i < pad ? '0' : r.buffer[i - pad]; };
    const std::size_t group = format.groupSize > 0 ? static_cast<std::size_t>(format.groupSize) : 0;
    const std::size_t groups = group != 0 ? (wholeSize - 1) / group : 0;
    const std::string_view dec = DecimalSeparatorOf(format);
    // The text written once into the string at its exact size: no growing, and no heap at all
    // for the short texts results are.
    out.resize(r.negative * 2 + wholeSize + groups * format.group.size() +
               (places > 0 ? dec.size() + places : 0));
    std::size_t at = 0;
    if (r.negative) out[at++] = '(';
    for (std::size_t i = 0; i < wholeSize; ++i) {
        if (group != 0 && i != 0 && (wholeSize - i) % group == 0) {
            at = Put(out, at, format.group);
        }
        out[at++] = digitAt(i);
    }
    if (places > 0) {
        at = Put(out, at, dec);
        for (std::size_t i = wholeSize; i < digits; ++i) out[at++] = digitAt(i);
    }
    if (r.negative) out[at++] = ')';
}

FixedWriter::FixedWriter(int decimals, const NumberFormat& format)
    : decimals_(decimals), format_(format), dec_(DecimalSeparatorOf(format)) {
    RequireDecimals(decimals);
    // The longest text: the largest double's 309 whole digits, 15 decimals, a carry, the
    // parentheses, the separators (tighter than FixedMostBytes: a table makes room for
    // every cell of a row).
    constexpr std::size_t kMostDigits = 309 + 15 + 1;
    const std::size_t group = format.groupSize > 0 ? static_cast<std::size_t>(format.groupSize) : 0;
    most_ = 2 + kMostDigits + dec_.size() +
            (group != 0 ? (kMostDigits / group + 1) * format.group.size() : 0);
}

char* FixedWriter::Write(double x, char* at) const {
    // The digits as one integer only, worked out inline: the text reads no more of them.
    Digits15 d;
    d.negative = x < 0;
    if (x != 0.0 && !detail::ExactInteger(x < 0 ? -x : x, d.m, d.exponent)) {
        return Write(DigitsOf(x), at);  // the magnitudes the integers do not reach
    }
    if (char* end = PutFixed(d, decimals_, format_, dec_, at)) return end;
    return Write(DigitsOf(x), at);
}

char* FixedWriter::Write(const Digits15& x, char* at) const {
    return PutFixedText(x, decimals_, format_, at);
}

std::size_t FixedMostBytes(const NumberFormat& format) {
    // As FixedWriter's, for 15 decimals, with a separator before every whole digit at most.
    constexpr std::size_t kMostDigits = 309 + 15 + 1;
    return 2 + kMostDigits + DecimalSeparatorOf(format).size() +
           (format.groupSize > 0 ? (kMostDigits + 1) * format.group.size() : 0);
}

char* PutFixedText(const Digits15& digits, int decimals, const NumberFormat& format, char* at) {
    RequireDecimals(decimals);
    if (char* end = PutFixed(digits, decimals, format, DecimalSeparatorOf(format), at)) return end;
    std::string text;  // M would not fit the integer: the digit string's way
    detail::FormatFixedByDigitsTo(text, digits, decimals, format);
    return std::copy(text.begin(), text.end(), at);
}

void AppendFixed(std::string& out, double x, int decimals, const NumberFormat& format) {
    const FixedWriter writer(decimals, format);
    const std::size_t start = out.size();
    out.resize(start + writer.MostBytes());
    const char* end = writer.Write(x, out.data() + start);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace calc

// Seeded, bounded properties of the numeric text rules over many inputs.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <regex>
#include <string>

#include "calc/calc_error.h"
#include "calc/numeric_text.h"
#include "test_support.h"

namespace calc {
namespace {

using testing::Dbl;
using testing::To15;

constexpr int kSamples = 200'000;

double RandomFiniteDouble(std::mt19937_64& rng) {
    for (;;) {
        const double x = std::bit_cast<double>(rng());
        if (std::isfinite(x)) return x;
    }
}

// Magnitudes the calculation actually meets, spread over the plain-text window.
double RandomEverydayDouble(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> exponent(-4.0, 16.0);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    return unit(rng) * std::pow(10.0, exponent(rng));
}

struct FormatParam {
    const char* name;
    NumberFormat format;
};

void PrintTo(const FormatParam& p, std::ostream* os) { *os << p.name; }

class RoundTrip : public ::testing::TestWithParam<FormatParam> {};

TEST_P(RoundTrip, ParseOfTextGivesTheNumberAtFifteenDigits) {
    const NumberFormat& f = GetParam().format;
    std::mt19937_64 rng(20261222);
    for (int i = 0; i < kSamples; ++i) {
        const double x = (i % 2 == 0) ? RandomFiniteDouble(rng) : RandomEverydayDouble(rng);
        const std::string text = NumberText(x, f);
        const double back = ParseNumber(text, f);
        ASSERT_EQ(back, To15(x)) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(ReadBackOf(DigitsOf(x), f).value()),
                  std::bit_cast<std::uint64_t>(back))
            << text;
        // Writing the read-back value gives the same text again: captions are stable.
        ASSERT_EQ(NumberText(back, f), text);
        const double mag = std::fabs(To15(x));
        const bool plain = mag == 0.0 || (mag >= 0.001 && mag < 1e15);
        ASSERT_EQ(text.find('e') == std::string::npos, plain) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, RoundTrip,
                         ::testing::Values(FormatParam{"point", NumberFormat{}},
                                           FormatParam{"comma", NumberFormat{",", ".", 3}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RoundingProperty, HalfEvenAndFixedAgreeExceptAtHalves) {
    std::mt19937_64 rng(54);
    for (int i = 0; i < kSamples; ++i) {
        const double x = RandomEverydayDouble(rng) * 1e-10;  // mostly 1e-14 .. 1e6
        for (int n : {3, 4}) {
            const double r = RoundHalfEven(x, n);
            std::string text = FormatFixed(x, n, NumberFormat{".", "", 0});
            if (text.front() == '(') text = "-" + text.substr(1, text.size() - 2);
            const double shown = ParseNumber(text);
            const double step = std::pow(10.0, -n);
            ASSERT_LE(std::fabs(r - x), step / 2 * (1 + 1e-9) + std::fabs(x) * 1e-14) << x;
            // The two roundings can differ by one step, and only at a half.
            if (r != shown) {
                ASSERT_NEAR(std::fabs(r - shown), step, step * 1e-6) << x;
            }
            ASSERT_EQ(RoundHalfEven(r, n), r);  // a rounded value stays put
        }
    }
}

// ReadBackOf is the round trip through the text under any separator, failures included: the
// quick way is taken only where the text could not read otherwise.
class ReadBackSeparator : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadBackSeparator, IsParseOfTheText) {
    const NumberFormat f{GetParam(), "", 0};
    std::mt19937_64 rng(15);
    for (int i = 0; i < kSamples / 10; ++i) {
        const double x = (i % 2 == 0) ? RandomFiniteDouble(rng) : RandomEverydayDouble(rng);
        const Digits15 digits = DigitsOf(x);
        const std::string text = NumberText(x, f);
        try {
            const double back = ParseNumber(text, f);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(ReadBackOf(digits, f).value()),
                      std::bit_cast<std::uint64_t>(back))
                << text;
        } catch (const CalcError&) {
            ASSERT_FALSE(ReadBackOf(digits, f).has_value()) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ReadBackSeparator,
                         ::testing::Values(".", ",", "\xd9\xab", "'", " ", "e", "5", "..", ",-"),
                         [](const auto& p) {  // the separator's bytes in hex
                             std::string name;
                             for (const char c : std::string_view(p.param)) {
                                 name += "0123456789abcdef"[static_cast<unsigned char>(c) >> 4];
                                 name += "0123456789abcdef"[c & 0xf];
                             }
                             return name;
                         });

// Where one division is exact and where it is not: powers of ten beyond 10^22, subnormals,
// and the 15-digit values nearest the largest double.
TEST(ReadBackOf, AgreesAtTheEdgesOfTheQuickWay) {
    for (const double x :
         {0.0, -0.0, 1e-8, 9.99999999999999e-9, 1.23456789012345e-7, 1e22, 1e23,
          1.23456789012345e36, 1e37, 5e-324, 2.2250738585072e-308, 1.7976931348623157e308,
          -4.9406564584124654e-324, 0.1, 0.30000000000000004}) {
        const std::string text = NumberText(x);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadBackOf(DigitsOf(x)).value()),
                  std::bit_cast<std::uint64_t>(ParseNumber(text)))
            << text;
    }
}

// A writer through a pointer gives the text, within the room it states, and touches no
// byte past the text.
template <typename Put>
void ExpectWrittenWithinItsRoom(const std::string& text, std::size_t most, Put put) {
    std::string room(most + 64, '#');
    char* end = put(room.data());
    ASSERT_EQ(std::string(room.data(), end), text);
    ASSERT_LE(text.size(), most) << text;
    ASSERT_EQ(room.find_first_not_of('#', text.size()), std::string::npos) << text;
}

// NumberText's text made again from to_chars' own 15 digits, by the rule as written: trailing
// zeros dropped, plain from 0.001 to below 1e15, mantissa "e" exponent outside.
std::string NumberTextFromToChars(double x, const std::string& dec) {
    if (x == 0) return "0";
    char buf[40];
    char* end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14).ptr;
    std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 14);
    const int e = std::stoi(std::string(buf + 17, end));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const std::string sign = x < 0 ? "-" : "";
    if (e >= 15 || e < -3) {
        const std::string rest = digits.substr(1);
        return sign + digits[0] + (rest.empty() ? "" : dec + rest) + "e" + std::to_string(e);
    }
    if (e < 0)
        return sign + "0" + dec + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(e) + 1;
    if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0');
    return sign + digits.substr(0, whole) + dec + digits.substr(whole);
}

TEST(NumberTextProperty, IsTheRuleAppliedToToCharsDigits) {
    const std::string separators[] = {".", ",", "\u066B", "--"};
    std::mt19937_64 rng(2612);
    std::uniform_real_distribution<double> power(-6, 18);
    for (int i = 0; i < kSamples; ++i) {
        double x = i % 2 == 0 ? RandomFiniteDouble(rng) : std::pow(10.0, power(rng));
        if (i % 5 == 1) x = std::round(x * 1000) / 1000;  // trailing zeros
        if (i % 3 == 0) x = -x;
        if (std::fabs(x) > 1.79769313486231e308) continue;  // written as that value instead
        const std::string& dec = separators[i % 4];
        const NumberFormat format{dec, "", 0};
        const std::string expected = NumberTextFromToChars(x, dec);
        ASSERT_EQ(NumberText(x, format), expected) << std::hexfloat << x;
        ExpectWrittenWithinItsRoom(expected, NumberTextMostBytes(format), [&](char* at) {
            return PutNumberText(DigitsOf(x), format, at);
        });
    }
}

// to_chars' 15 digits of x rounded to `decimals` places by the rule as written, on the digit
// string: M with M × 10^-decimals the value, no leading zeros but a single "0".
struct ScaledDigits {
    bool negative = false;
    std::string m;
};

ScaledDigits RoundedDigits(double x, int decimals, bool halfAwayFromZero) {
    char buf[40];
    char* end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14).ptr;
    const std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 14);
    const int e = std::stoi(std::string(buf + 17, end));
    ScaledDigits out{x < 0, ""};
    const int kept = e + decimals + 1;  // digits with a power of -decimals or more
    if (kept >= 15) {
        out.m = digits + std::string(static_cast<std::size_t>(kept - 15), '0');
    } else if (kept >= 0) {
        const auto k = static_cast<std::size_t>(kept);
        out.m = digits.substr(0, k);
        const char next = digits[k];
        const bool restNonZero = digits.find_first_not_of('0', k + 1) != std::string::npos;
        const bool lastOdd = k > 0 && (out.m.back() - '0') % 2 == 1;
        if (next > '5' || (next == '5' && (restNonZero || halfAwayFromZero || lastOdd))) {
            std::size_t i = out.m.size();
            while (i > 0 && out.m[i - 1] == '9') out.m[--i] = '0';
            if (i == 0) {
                out.m.insert(out.m.begin(), '1');
            } else {
                ++out.m[i - 1];
            }
        }
    }
    const std::size_t lead = out.m.find_first_not_of('0');
    out.m = lead == std::string::npos ? "0" : out.m.substr(lead);
    if (out.m == "0") out.negative = false;
    return out;
}

std::string FixedFromToChars(double x, int decimals, const NumberFormat& format) {
    const ScaledDigits r = RoundedDigits(x, decimals, true);
    const auto places = static_cast<std::size_t>(decimals);
    std::string m = r.m;
    if (m.size() < places + 1) m.insert(0, places + 1 - m.size(), '0');
    const std::string whole = m.substr(0, m.size() - places);
    std::string text;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const auto left = whole.size() - i;
        if (i != 0 && format.groupSize > 0 &&
            left % static_cast<std::size_t>(format.groupSize) == 0)
            text += format.group;
        text += whole[i];
    }
    if (places > 0) text += std::string(DecimalSeparatorOf(format)) + m.substr(whole.size());
    return r.negative ? "(" + text + ")" : text;
}

double HalfEvenFromToChars(double x, int decimals) {
    const ScaledDigits r = RoundedDigits(x, decimals, false);
    return Dbl((r.negative ? "-" : "") + r.m + "e-" + std::to_string(decimals));
}

// The fixed text and the half-even rounding are the rule applied to to_chars' digits, for
// numbers of every size and sign, every count of decimals, with grouping and long
// separators, at halves too.
TEST(FixedTextProperty, IsTheRuleAppliedToToCharsDigits) {
    const NumberFormat formats[] = {
        {".", "", 0}, {",", ".", 3}, {"\u066B", "\u066C", 2}, {"--", "'", 4}};
    std::mt19937_64 random(1226);
    std::uniform_real_distribution<double> power(-20, 25);
    std::uniform_int_distribution<int> places(0, 15);
    for (int i = 0; i < 400000; ++i) {
        double x = std::pow(10.0, power(random));
        if (i % 3 == 0) x = -x;
        if (i % 7 == 0) x = std::round(x * 1000) / 1000 + 0.0005;  // a half at 3 decimals
        if (i % 11 == 0) x = std::bit_cast<double>(random());
        if (!std::isfinite(x) || std::fabs(x) > 1.79769313486231e308) continue;
        const int decimals = places(random);
        const NumberFormat& format = formats[i % 4];
        const std::string expected = FixedFromToChars(x, decimals, format);
        ASSERT_EQ(FormatFixed(x, decimals, format), expected) << x << " " << decimals;
        ExpectWrittenWithinItsRoom(expected, FixedMostBytes(format), [&](char* at) {
            return PutFixedText(DigitsOf(x), decimals, format, at);
        });
        ASSERT_EQ(std::bit_cast<std::uint64_t>(RoundHalfEven(x, decimals)),
                  std::bit_cast<std::uint64_t>(HalfEvenFromToChars(x, decimals)))
            << x << " " << decimals;
    }
    for (const double x : {0.0, -0.0, 0.5, -0.5, 0.0004999, -0.0005, 9.9995, 1e15, -1e300,
                           -1.79769313486231e308, 4.9e-324}) {
        for (const int decimals : {0, 3, 15}) {
            EXPECT_EQ(FormatFixed(x, decimals, formats[1]),
                      FixedFromToChars(x, decimals, formats[1]))
                << x;
            EXPECT_EQ(RoundHalfEven(x, decimals), HalfEvenFromToChars(x, decimals)) << x;
        }
    }
}

// The longest texts fit the room their writers state: the largest double, grouped in ones
// under long separators, with every decimal.
TEST(FixedTextProperty, TheLongestTextFitsItsRoom) {
    const NumberFormat wide{"\u066B\u066B", "\u066C\u066C", 1};
    for (const double x : {-1.79769313486231e308, -9.99999999999999e307, -123.456}) {
        const std::string expected = FixedFromToChars(x, 15, wide);
        ExpectWrittenWithinItsRoom(expected, FixedMostBytes(wide), [&](char* at) {
            return PutFixedText(DigitsOf(x), 15, wide, at);
        });
        ExpectWrittenWithinItsRoom(NumberText(x, wide), NumberTextMostBytes(wide),
                                   [&](char* at) { return PutNumberText(DigitsOf(x), wide, at); });
    }
    const std::string longest = "-1\u066B\u066B23456789012345e-300";
    ASSERT_EQ(longest.size(), NumberTextMostBytes(wide));
    ExpectWrittenWithinItsRoom(longest, NumberTextMostBytes(wide), [&](char* at) {
        return PutNumberText(DigitsOf(-1.23456789012345e-300), wide, at);
    });
}

// Random texts: accepted exactly when they have the shape of a number.
TEST(ParseNumberProperty, AcceptsOnlyNumbersAndNeverCrashes) {
    const std::regex number(R"([ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*)");
    const std::string alphabet = "0123456789+-.,eE \tx(";
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    int accepted = 0;
    for (int i = 0; i < kSamples; ++i) {
        std::string s;
        const int n = length(rng);
        for (int k = 0; k < n; ++k) {
            s += (i % 10 == 0) ? static_cast<char>(byte(rng)) : alphabet[pick(rng)];
        }
        const bool shape = std::regex_match(s, number);
        try {
            const double v = ParseNumber(s);
            ASSERT_TRUE(shape) << '"' << s << '"';
            ASSERT_TRUE(std::isfinite(v));
            ++accepted;
        } catch (const CalcError&) {
            // Refused: either no number, or a number beyond the range of a double.
            if (shape) {
                ASSERT_NE(s.find_first_of("eE"), std::string::npos) << '"' << s << '"';
            }
        }
    }
    EXPECT_GT(accepted, kSamples / 100);  // the alphabet does produce numbers
}

}  // namespace
}  // namespace calc

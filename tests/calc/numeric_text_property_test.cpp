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
        ASSERT_EQ(std::bit_cast<std::uint64_t>(ReadBack(DigitsOf(x), f)),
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

// ReadBack is the round trip through the text under any separator, failures included: the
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
            ASSERT_EQ(std::bit_cast<std::uint64_t>(ReadBack(digits, f)),
                      std::bit_cast<std::uint64_t>(back))
                << text;
        } catch (const CalcError&) {
            ASSERT_THROW(ReadBack(digits, f), CalcError) << text;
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
TEST(ReadBack, AgreesAtTheEdgesOfTheQuickWay) {
    for (const double x :
         {0.0, -0.0, 1e-8, 9.99999999999999e-9, 1.23456789012345e-7, 1e22, 1e23,
          1.23456789012345e36, 1e37, 5e-324, 2.2250738585072e-308, 1.7976931348623157e308,
          -4.9406564584124654e-324, 0.1, 0.30000000000000004}) {
        const std::string text = NumberText(x);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadBack(DigitsOf(x))),
                  std::bit_cast<std::uint64_t>(ParseNumber(text)))
            << text;
    }
}

// A writer through a pointer gives the text and touches no byte past the room it asks for.
template <typename Put>
void ExpectWrittenWithinItsRoom(const std::string& text, std::size_t most, Put put) {
    std::string room(most + 64, '#');
    char* end = put(room.data());
    ASSERT_EQ(std::string(room.data(), end), text);
    ASSERT_EQ(room.find_first_not_of('#', most), std::string::npos) << text;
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
        std::string appended = "x";
        AppendNumberText(appended, DigitsOf(x), format);
        ASSERT_EQ(appended, "x" + NumberTextFromToChars(x, dec)) << std::hexfloat << x;
        ExpectWrittenWithinItsRoom(appended.substr(1), NumberTextMostBytes(format), [&](char* at) {
            return PutNumberText(DigitsOf(x), format, at);
        });
    }
}

// Random texts: accepted exactly when they have the shape of a number.
// The fixed text and the half-even rounding made from the digits as one integer are those
// of the digit string, for numbers of every size and sign, every count of decimals, with
// grouping and long separators, at halves too.
TEST(AppendFixedProperty, IsFormatFixedOfTheDigits) {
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
        if (!std::isfinite(x)) continue;
        const int decimals = places(random);
        const NumberFormat& format = formats[i % 4];
        std::string appended = "x";
        AppendFixed(appended, x, decimals, format);
        std::string byDigits;
        detail::FormatFixedByDigitsTo(byDigits, DigitsOf(x), decimals, format);
        ASSERT_EQ(appended, "x" + byDigits) << x << " " << decimals;
        ExpectWrittenWithinItsRoom(byDigits, FixedMostBytes(format), [&](char* at) {
            return PutFixedText(DigitsOf(x), decimals, format, at);
        });
        ASSERT_EQ(FormatFixed(DigitsOf(x), decimals, format), byDigits) << x << " " << decimals;
        ASSERT_EQ(RoundHalfEven(DigitsOf(x), decimals),
                  detail::RoundHalfEvenByDigits(DigitsOf(x), decimals))
            << x << " " << decimals;
    }
    for (const double x : {0.0, -0.0, 0.5, -0.5, 0.0004999, -0.0005, 9.9995, 1e15, -1e300}) {
        std::string appended, byDigits;
        AppendFixed(appended, x, 3);
        detail::FormatFixedByDigitsTo(byDigits, DigitsOf(x), 3, NumberFormat{});
        EXPECT_EQ(appended, byDigits) << x;
        EXPECT_EQ(RoundHalfEven(DigitsOf(x), 3), detail::RoundHalfEvenByDigits(DigitsOf(x), 3))
            << x;
    }
}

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

#include "calc/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/calc_error.h"
#include "test_support.h"

namespace calc {
namespace {

using testing::Dbl;

const NumberFormat kPoint{};             // "." decimals, "," groups of 3
const NumberFormat kComma{",", ".", 3};  // as in de_DE
const NumberFormat kLongSeparators{"<dec>", "'", 3};

// ---- ParseNumber ---------------------------------------------------------------------

struct ParseCase {
    std::string text;
    bool ok;
    double value;  // when ok
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseNumberPoint : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberPoint, ReadsOrRefuses) {
    const auto& c = GetParam();
    if (c.ok) {
        const double v = ParseNumber(c.text, kPoint);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(std::signbit(v), std::signbit(c.value));
    } else {
        EXPECT_THROW(ParseNumber(c.text, kPoint), CalcError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseNumberPoint,
    ::testing::Values(
        ParseCase{"0.8500", true, 0.85}, ParseCase{" 0.85 ", true, 0.85},
        ParseCase{"\t0.85  ", true, 0.85}, ParseCase{"-18.0", true, -18.0},
        ParseCase{"+95", true, 95.0}, ParseCase{"95", true, 95.0},
        ParseCase{"0.00110", true, 0.0011}, ParseCase{"0", true, 0.0}, ParseCase{"-0", true, -0.0},
        ParseCase{".5", true, 0.5}, ParseCase{"5.", true, 5.0}, ParseCase{"-.5", true, -0.5},
        ParseCase{"000120", true, 120.0},
        // The tie of 0.8384 × 1000 depends on reading the nearest double exactly.
        ParseCase{"0.8384", true, Dbl("0.8384")},
        ParseCase{"0.83840000000000003411", true, Dbl("0.8384")},
        // exponent form, as NumberText writes outside 0.001 .. 1e15
        ParseCase{"1.5e-7", true, 1.5e-7}, ParseCase{"2e15", true, 2e15},
        ParseCase{"-1E+20", true, -1e20}, ParseCase{"1e308", true, 1e308},
        ParseCase{"1e-400", true, 0.0}, ParseCase{"-1e-400", true, -0.0},
        ParseCase{"4.9e-324", true, 4.9e-324},
        ParseCase{"0." + std::string(400, '0') + "1", true, 0.0},
        // refused
        ParseCase{"", false, 0}, ParseCase{" ", false, 0}, ParseCase{"   ", false, 0},
        ParseCase{"abc", false, 0}, ParseCase{"1.2.3", false, 0}, ParseCase{"0..5", false, 0},
        ParseCase{"+", false, 0}, ParseCase{"-", false, 0}, ParseCase{".", false, 0},
        ParseCase{"-.", false, 0}, ParseCase{"+-1", false, 0}, ParseCase{"--1", false, 0},
        ParseCase{"1-", false, 0}, ParseCase{"1 2", false, 0}, ParseCase{"1,234", false, 0},
        ParseCase{"0,85", false, 0}, ParseCase{"(5.5)", false, 0}, ParseCase{"$5", false, 0},
        ParseCase{"1e", false, 0}, ParseCase{"1e+", false, 0}, ParseCase{"e5", false, 0},
        ParseCase{"1e5.5", false, 0}, ParseCase{"inf", false, 0}, ParseCase{"-inf", false, 0},
        ParseCase{"nan", false, 0}, ParseCase{"0x10", false, 0}, ParseCase{"1e400", false, 0},
        ParseCase{"-1e309", false, 0}, ParseCase{"1" + std::string(400, '0'), false, 0},
        ParseCase{std::string("1\0", 2), false, 0}, ParseCase{"\xef\xbc\x91", false, 0},
        ParseCase{"1\n", false, 0}));

TEST(ParseNumber, CommaLocaleReadsCommaAndRefusesPoint) {
    EXPECT_EQ(ParseNumber("0,85", kComma), 0.85);
    EXPECT_EQ(ParseNumber(" -18,0 ", kComma), -18.0);
    EXPECT_EQ(ParseNumber("1,5e-7", kComma), 1.5e-7);
    EXPECT_EQ(ParseNumber("120", kComma), 120.0);
    EXPECT_THROW(ParseNumber("0.85", kComma), CalcError);
    EXPECT_THROW(ParseNumber("1.234,5", kComma), CalcError);
    EXPECT_THROW(ParseNumber("0,8,5", kComma), CalcError);
}

TEST(ParseNumber, MultiCharacterSeparatorAndLongTexts) {
    EXPECT_EQ(ParseNumber("0<dec>85", kLongSeparators), 0.85);
    EXPECT_THROW(ParseNumber("0<de85", kLongSeparators), CalcError);
    // Longer than any stack buffer: still exact.
    const std::string longText = "0," + std::string(300, '0') + "1e301";
    EXPECT_EQ(ParseNumber(longText, kComma), 1.0);
    EXPECT_EQ(ParseNumber("0,8384", kComma), Dbl("0.8384"));
}

// ---- NumberText ----------------------------------------------------------------------

struct TextCase {
    double x;
    const char* point;
    const char* comma;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.point; }

class NumberTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTable, WritesFifteenDigits) {
    const auto& c = GetParam();
    EXPECT_EQ(NumberText(c.x, kPoint), c.point);
    EXPECT_EQ(NumberText(c.x, kComma), c.comma);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberTextTable,
    ::testing::Values(
        TextCase{0.85 - 0.001, "0.849", "0,849"}, TextCase{0.85 - 0.0011, "0.8489", "0,8489"},
        TextCase{0.7715 - 0.00075, "0.77075", "0,77075"},
        TextCase{0.98660970309928675, "0.986609703099287", "0,986609703099287"},
        TextCase{1.0, "1", "1"}, TextCase{0.0, "0", "0"}, TextCase{-0.0, "0", "0"},
        TextCase{0.0 - 0.001, "-0.001", "-0,001"},
        TextCase{1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
        TextCase{2.0 / 3.0, "0.666666666666667", "0,666666666666667"},
        TextCase{120 * 0.9917, "119.004", "119,004"},
        TextCase{1234567.891, "1234567.891", "1234567,891"},
        TextCase{-117.64705882352941, "-117.647058823529", "-117,647058823529"},
        TextCase{100.0, "100", "100"}, TextCase{0.1 + 0.2, "0.3", "0,3"},
        // the plain window and its edges
        TextCase{0.001, "0.001", "0,001"}, TextCase{0.00099999999999999999, "0.001", "0,001"},
        TextCase{0.000999999999999, "9.99999999999e-4", "9,99999999999e-4"},
        TextCase{0.0001234, "1.234e-4", "1,234e-4"},
        TextCase{999999999999999.0, "999999999999999", "999999999999999"},
        TextCase{999999999999999.9, "1e15", "1e15"}, TextCase{1e15, "1e15", "1e15"},
        TextCase{-2.5e20, "-2.5e20", "-2,5e20"},
        // 15 digits to nearest would be 1.79769313486232e308, past the range
        TextCase{1.7976931348623157e308, "1.79769313486231e308", "1,79769313486231e308"},
        TextCase{-1.797693134862315e308, "-1.79769313486231e308", "-1,79769313486231e308"},
        TextCase{5e-324, "4.94065645841247e-324", "4,94065645841247e-324"}));

TEST(NumberText, LargestDoublesStillReadBack) {
    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ(ParseNumber(NumberText(max)), Dbl("1.79769313486231e308"));
    EXPECT_EQ(ParseNumber(NumberText(-max)), -Dbl("1.79769313486231e308"));
    EXPECT_EQ(RoundHalfEven(max, 4), Dbl("1.79769313486231e308"));
    EXPECT_EQ(FormatFixed(max, 0).substr(0, 19), "179,769,313,486,231");
}

TEST(NumberText, NonFiniteIsAFailureNotAText) {
    EXPECT_THROW(NumberText(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(NumberText(-std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(NumberText(std::nan("")), CalcError);
}

TEST(NumberText, LongSeparatorIsWrittenWhole) {
    EXPECT_EQ(NumberText(0.849, kLongSeparators), "0<dec>849");
    const NumberFormat huge{std::string(40, '#'), ",", 3};
    EXPECT_EQ(NumberText(-0.5, huge), "-0" + std::string(40, '#') + "5");
    EXPECT_EQ(ParseNumber(NumberText(-0.5, huge), huge), -0.5);
}

// ---- RoundHalfEven and FormatFixed ----------------------------------------------------

struct RoundCase {
    double x;
    int decimals;
    double halfEven;    // RoundHalfEven
    const char* shown;  // FormatFixed, point locale
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.shown; }

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, HalfEvenForArithmeticHalfAwayForDisplay) {
    const auto& c = GetParam();
    EXPECT_EQ(RoundHalfEven(c.x, c.decimals), c.halfEven);
    EXPECT_EQ(FormatFixed(c.x, c.decimals, kPoint), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Rounding,
    ::testing::Values(
        RoundCase{0.986609703099287, 4, 0.9866, "0.9866"}, RoundCase{1.0, 4, 1.0, "1.0000"},
        RoundCase{0.0, 3, 0.0, "0.000"}, RoundCase{0.125, 2, 0.12, "0.13"},
        RoundCase{0.375, 2, 0.38, "0.38"},
        // halves judged at 15 digits: the doubles are not exact halves
        RoundCase{0.98765, 4, 0.9876, "0.9877"}, RoundCase{0.98775, 4, 0.9878, "0.9878"},
        RoundCase{-0.98765, 4, -0.9876, "(0.9877)"}, RoundCase{-0.125, 2, -0.12, "(0.13)"},
        RoundCase{0.98764999, 4, 0.9876, "0.9876"}, RoundCase{0.98765001, 4, 0.9877, "0.9877"},
        RoundCase{0.99995, 4, 1.0, "1.0000"}, RoundCase{9.99995, 4, 10.0, "10.0000"},
        RoundCase{0.00005, 4, 0.0, "0.0001"}, RoundCase{0.00015, 4, 0.0002, "0.0002"},
        RoundCase{0.0000499, 4, 0.0, "0.0000"}, RoundCase{1e-20, 4, 0.0, "0.0000"},
        RoundCase{-0.0001, 3, 0.0, "0.000"}, RoundCase{-5.5, 3, -5.5, "(5.500)"},
        RoundCase{0.5, 3, 0.5, "0.500"}, RoundCase{119.004, 3, 119.004, "119.004"},
        RoundCase{1234.56789, 3, 1234.568, "1,234.568"},
        RoundCase{1234567.891, 3, 1234567.891, "1,234,567.891"},
        RoundCase{999.9995, 3, 1000.0, "1,000.000"},
        RoundCase{-1234567.891, 3, -1234567.891, "(1,234,567.891)"},
        RoundCase{1e20, 3, 1e20, "100,000,000,000,000,000,000.000"},
        RoundCase{123456789012345678.0, 4, 123456789012346000.0, "123,456,789,012,346,000.0000"}));

TEST(FormatFixed, CommaLocaleGroupsWithPoint) {
    EXPECT_EQ(FormatFixed(0.9917, 4, kComma), "0,9917");
    EXPECT_EQ(FormatFixed(1234.56789, 3, kComma), "1.234,568");
    EXPECT_EQ(FormatFixed(-1234567.891, 3, kComma), "(1.234.567,891)");
    EXPECT_EQ(FormatFixed(1234.5, 3, NumberFormat{".", ",", 0}), "1234.500");
    EXPECT_EQ(FormatFixed(1234567.5, 1, NumberFormat{".", " ", 2}), "1 23 45 67.5");
    EXPECT_EQ(FormatFixed(7.25, 0, kPoint), "7");
    EXPECT_EQ(FormatFixed(7.5, 0, kPoint), "8");
}

TEST(Rounding, TheCalculationUsesEvenButShowsAwayFromZero) {
    // A factor whose text is "0.98765" is used as 0.9876 and shown as "0.9877".
    const double vcf = ParseNumber("0.98765");
    EXPECT_EQ(RoundHalfEven(ParseNumber(NumberText(vcf)), 4), Dbl("0.9876"));
    EXPECT_EQ(FormatFixed(ParseNumber(NumberText(vcf)), 4), "0.9877");
}

TEST(Rounding, RejectsNonFiniteAndBadDecimals) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(RoundHalfEven(inf, 4), CalcError);
    EXPECT_THROW(FormatFixed(std::nan(""), 3), CalcError);
    EXPECT_THROW(RoundHalfEven(1.0, -1), std::invalid_argument);
    EXPECT_THROW(FormatFixed(1.0, 16), std::invalid_argument);
}

}  // namespace
}  // namespace calc

// The table verb: the window's list texts, the window's factors, the range seams.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc/vcf54b.h"
#include "cli/factor_table.h"
#include "cli/locale_option.h"

namespace cli {
namespace {

// Splits at each CR LF and leaves the break out of the pieces, so a bare line feed would stay
// inside a line and spoil the comparison. For "a\r\nb\r\n" start moves 0, 3, 6 and ends at the
// text's size. Text after the last break is not returned but fails the check below. An empty text
// gives no lines and no failure, so callers assert the count or index a line they expect.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "the text does not end with a line break";
    return lines;
}

// Both ranges go through the parser with the verb's own limits before anything is written, so a
// mistyped range in a test surfaces as an exception instead of a short table.
std::string Table(const char* density, const char* temperature, int decimals = 4,
                  const calc::NumberFormat& format = kPlainFormat) {
    std::ostringstream out;
    RunTable(ParseGridRange(density, kDensityDecimals, kDensityMin, kDensityMax, "density"),
             ParseGridRange(temperature, kTemperatureDecimals, kTemperatureMin, kTemperatureMax,
                            "temperature"),
             decimals, format, out);
    return out.str();
}

TEST(FactorTable, FirstRowAndColumnAreTheListTexts) {
    // A range reads from:to:step with both ends included: 0.8500, 0.8505 and 0.8510 make three
    // rows, and the header makes four lines.
    const auto lines = Lines(Table("0.85:0.851:0.0005", "25:26:0.5"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "density,25.0,25.5,26.0");
    // Fourteen characters cover the density cell and the first factor, each six characters and a
    // comma.
    EXPECT_EQ(lines[1].substr(0, 14), "0.8500,0.9917,");
    EXPECT_EQ(lines[2].substr(0, 7), "0.8505,");
    EXPECT_EQ(lines[3].substr(0, 7), "0.8510,");
}

TEST(FactorTable, RangeEndsAndSeamsAsTheWindowComputesThem) {
    // 0.7707 is the gasolines' last density, 0.7708 the transition zone's first. The expected
    // factors are the standard's formula worked out in 50-digit decimal arithmetic.
    const auto lines = Lines(Table("0.7707:0.7708:0.0001", "-18:95:113"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "density,-18.0,95.0");
    EXPECT_EQ(lines[1], "0.7707,1.0376,0.9057");
    EXPECT_EQ(lines[2], "0.7708,1.0374,0.9061");
    const auto exact = Lines(Table("0.7707:0.7708:0.0001", "-18:95:113", 10));
    EXPECT_EQ(exact[1], "0.7707,1.0375661294,0.9057356950");
    EXPECT_EQ(exact[2], "0.7708,1.0374252733,0.9060998835");
}

TEST(FactorTable, EveryDensityOfTheTableHasItsFactor) {
    // 0.65 and 1.075 are the table's ends; 0.8384 lies just above the double 838.4, once read
    // as a density of no group. Away from 15 °C none of them gives 1.0000.
    const auto lines = Lines(Table("0.65:0.65:0.01", "-18:95:56.5"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "0.6500,1.0485,0.9645,0.8772");
    EXPECT_EQ(Lines(Table("1.075:1.075:1", "95:95:1"))[1], "1.0750,0.9502");
    EXPECT_EQ(Lines(Table("0.8384:0.8384:1", "95:95:1"))[1], "0.8384,0.9312");
}

TEST(FactorTable, MoreDecimalsShowTheUnroundedFactor) {
    // 0.99167184249770... by the formula in 50-digit decimal arithmetic.
    EXPECT_EQ(Lines(Table("0.85:0.85:1", "25:25:1", 10))[1], "0.8500,0.9916718425");
    EXPECT_EQ(Lines(Table("0.85:0.85:1", "25:25:1", 4))[1], "0.8500,0.9917");
}

TEST(FactorTable, ALocaleWritesItsSeparatorInQuotedCells) {
    // The decimal comma is also the field separator, so number cells need quotes while the word
    // density stays bare.
    const auto lines = Lines(Table("0.85:0.85:1", "25:25:1", 4, *FormatOfLocale("de_DE")));
    EXPECT_EQ(lines[0], "density,\"25,0\"");
    EXPECT_EQ(lines[1], "\"0,8500\",\"0,9917\"");
}

// The density flag picks which decimals and limits the text is parsed with.
struct BadRange {
    const char* name;
    const char* text;
    bool density;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const BadRange& c, std::ostream* os) { *os << c.name; }

class BadRanges : public ::testing::TestWithParam<BadRange> {};

TEST_P(BadRanges, AreRefusedWithAClearError) {
    const BadRange& c = GetParam();
    EXPECT_THROW(c.density
                     ? ParseGridRange(c.text, kDensityDecimals, kDensityMin, kDensityMax, "density")
                     : ParseGridRange(c.text, kTemperatureDecimals, kTemperatureMin,
                                      kTemperatureMax, "temperature"),
                 std::invalid_argument);
}

// Cases sit just past a limit where one is tested: 0.6499 against 0.65, 95.1 against 95. Names
// must be unique and made of letters and digits, since they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRanges,
    ::testing::Values(BadRange{"DensityBelowTheWindowsRange", "0.6499:0.7:0.01", true},
                      BadRange{"DensityAboveTheWindowsRange", "0.8:1.0751:0.01", true},
                      BadRange{"DensityOffTheGrid", "0.85005:0.9:0.01", true},
                      BadRange{"DensityInKgPerCubicMetre", "850:900:1", true},
                      BadRange{"TemperatureBelow", "-18.1:0:1", false},
                      BadRange{"TemperatureAbove", "0:95.1:1", false},
                      BadRange{"TemperatureOffTheGrid", "0:10:0.25", false},
                      BadRange{"ZeroStep", "0:10:0", false},
                      BadRange{"NegativeStep", "0:10:-1", false},
                      BadRange{"FromAboveTo", "10:0:1", false}, BadRange{"TwoParts", "0:10", false},
                      BadRange{"NotANumber", "a:b:c", false}, BadRange{"Empty", "", false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace cli

// Which separators a caller may give: those under which every number's text reads back as
// that number, and no other.
#include <gtest/gtest.h>

#include <string>

#include "calc/numeric_text.h"

namespace calc {
namespace {

struct SeparatorCase {
    std::string name, decimal, group;
    bool good;
};

void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

class Separators : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(Separators, AreTakenOnlyWhenEveryNumberReadsBack) {
    const SeparatorCase& c = GetParam();
    const char* fault = SeparatorFault(c.decimal, c.group);
    EXPECT_EQ(fault == nullptr, c.good) << (fault ? fault : "taken");
    if (!c.good) return;
    const NumberFormat format{c.decimal, c.group, 3};
    for (const double x : {6.0, 0.5597, -18.25, 1234567.125, 1.5e-7, 2e15, 0.0011}) {
        EXPECT_EQ(ParseNumber(NumberText(x, format), format), x) << NumberText(x, format);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Separators,
    ::testing::Values(
        SeparatorCase{"point", ".", "", true}, SeparatorCase{"comma_and_point", ",", ".", true},
        SeparatorCase{"momayyez", "\xD9\xAB", "\xD9\xAC", true},
        SeparatorCase{"narrow_no_break_space_groups", ",", "\xE2\x80\xAF", true},
        SeparatorCase{"long", "<dot>", "'", true}, SeparatorCase{"empty", "", "", false},
        SeparatorCase{"digit", "5", "", false}, SeparatorCase{"digit_in_group", ".", "1", false},
        SeparatorCase{"minus", "-", "", false}, SeparatorCase{"plus_in_group", ".", "+", false},
        SeparatorCase{"exponent", "e", "", false},
        SeparatorCase{"exponent_capital", ",", "E", false}, SeparatorCase{"blank", " ", "", false},
        SeparatorCase{"blank_group", ",", " ", false}, SeparatorCase{"tab", "\t", "", false},
        SeparatorCase{"control", "\x01", "", false}, SeparatorCase{"same_twice", ",", ",", false},
        SeparatorCase{"not_utf8", "\xFF", "", false},
        SeparatorCase{"cut_utf8_group", ".", "\xE2\x80", false}),
    [](const ::testing::TestParamInfo<SeparatorCase>& p) { return p.param.name; });

}  // namespace
}  // namespace calc

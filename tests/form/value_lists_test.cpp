#include "form/value_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/numeric_text.h"
#include "form/window_description.h"

namespace form {
namespace {

std::vector<std::string> Entries(const StepList& list, const calc::NumberFormat& f) {
    std::vector<std::string> entries;
    for (int k = 0; k < list.count; ++k) entries.push_back(EntryText(list, k, f));
    return entries;
}

const calc::NumberFormat kPoint{};
const calc::NumberFormat kComma{",", ".", 3};

struct KeyEntries {
    const char* name;
    StepList list;
    std::size_t size;
    std::vector<std::pair<std::size_t, const char*>> entries;
};

void PrintTo(const KeyEntries& k, std::ostream* os) { *os << k.name; }

class ValueListTable : public ::testing::TestWithParam<KeyEntries> {};

TEST_P(ValueListTable, HoldsItsKeyEntries) {
    const KeyEntries& k = GetParam();
    const auto list = Entries(k.list, kPoint);
    ASSERT_EQ(list.size(), k.size);
    for (const auto& [index, text] : k.entries) EXPECT_EQ(list.at(index), text) << index;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ValueListTable,
    ::testing::Values(
        KeyEntries{"temperatures",
                   kTemperatureList,
                   1131,
                   {{0, "-18.0"}, {179, "-0.1"}, {180, "0.0"}, {181, "0.1"}, {1130, "95.0"}}},
        KeyEntries{"densities",
                   kDensityList,
                   3750,
                   {{0, "0.7000"}, {1384, "0.8384"}, {3000, "1.0000"}, {3749, "1.0749"}}},
        KeyEntries{"corrections",
                   kCorrectionList,
                   41,
                   {{0, "0.00070"}, {30, "0.00100"}, {40, "0.00110"}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ValueLists, TheOpeningCorrectionMatchesNoEntryTextually) {
    // Combo3 opens with "0.001", the value of the entry "0.00100" but not its text.
    EXPECT_EQ(OpeningText(Control::Combo3, kPoint), "0.001");
    EXPECT_EQ(OpeningText(Control::Combo3, kComma), "0,001");
    for (int k = 0; k < kCorrectionList.count; ++k) {
        EXPECT_NE(EntryText(kCorrectionList, k, kPoint), "0.001") << k;
    }
    EXPECT_EQ(EntryText(kCorrectionList, 30, kPoint), "0.00100");
}

// Every entry reads as the exact step it stands for, in either locale, and steps ascend.
TEST(ValueLists, EveryEntryIsItsStepExactly) {
    struct ListCase {
        StepList list;
        long first;
        int decimals;
    };
    for (const ListCase& k : {ListCase{kTemperatureList, -180, 1}, ListCase{kDensityList, 7000, 4},
                              ListCase{kCorrectionList, 70, 5}}) {
        for (const auto* f : {&kPoint, &kComma}) {
            const auto list = Entries(k.list, *f);
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string& e = list[i];
                const auto sep = e.find(f->decimal);
                ASSERT_NE(sep, std::string::npos) << e;
                ASSERT_EQ(e.size() - sep - 1, static_cast<std::size_t>(k.decimals)) << e;
                std::string digits = e;
                digits.erase(sep, 1);
                ASSERT_EQ(std::stol(digits), k.first + static_cast<long>(i)) << e;
                if (digits == "-00") FAIL() << "negative zero entry " << e;
            }
        }
    }
    EXPECT_EQ(EntryText(kDensityList, 1384, kComma), "0,8384");
}

}  // namespace
}  // namespace form

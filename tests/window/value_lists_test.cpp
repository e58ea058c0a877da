#include "window/value_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/numeric_text.h"

namespace window {
namespace {

std::vector<std::string> Entries(const StepList& list, const calc::NumberFormat& f) {
    std::vector<std::string> entries;
    for (int k = 0; k < list.count; ++k) entries.push_back(EntryText(list, k, f));
    return entries;
}

const calc::NumberFormat kPoint{};
const calc::NumberFormat kComma{",", ".", 3};

TEST(ValueLists, TemperaturesFromMinus18To95ByTenths) {
    const auto list = Entries(kTemperatureList, kPoint);
    ASSERT_EQ(list.size(), 1131u);
    EXPECT_EQ(list.front(), "-18.0");
    EXPECT_EQ(list[179], "-0.1");
    EXPECT_EQ(list[180], "0.0");
    EXPECT_EQ(list[181], "0.1");
    EXPECT_EQ(list.back(), "95.0");
}

TEST(ValueLists, DensitiesFrom07000To10749) {
    const auto list = Entries(kDensityList, kPoint);
    ASSERT_EQ(list.size(), 3750u);
    EXPECT_EQ(list.front(), "0.7000");
    EXPECT_EQ(list[1384], "0.8384");
    EXPECT_EQ(list[3000], "1.0000");
    EXPECT_EQ(list.back(), "1.0749");
}

TEST(ValueLists, CorrectionsFrom000070To000110) {
    const auto list = Entries(kCorrectionList, kPoint);
    ASSERT_EQ(list.size(), 41u);
    EXPECT_EQ(list.front(), "0.00070");
    EXPECT_EQ(list[30], "0.00100");
    EXPECT_EQ(list.back(), "0.00110");
    EXPECT_EQ(InitialCorrection(kPoint), "0.001");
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
    EXPECT_EQ(InitialCorrection(kComma), "0,001");
}

}  // namespace
}  // namespace window

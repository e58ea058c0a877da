// The table as rows gives the doubles of the group formulas written out step by step, as
// the window has always computed them: over the whole density grid, on both sides of every
// seam and at a million random densities.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>

#include "calc/vcf54b.h"

namespace calc {
namespace {

// Each group's α, its operations written out.
double WrittenOut(double d) {
    // The strict comparisons put a density lying exactly on a seam into the group above it: 770.8
    // takes the second formula, 770.7 the first.
    if (d < 770.8) {
        // One operation per statement fixes the order of roundings. Dividing by d twice can differ
        // in the last bit from dividing once by d * d, and SameDouble would tell the two apart.
        const double a = 346.4228 / d;
        const double b = a / d;
        const double c = 0.4388 / d;
        return b + c;
    }
    if (d < 787.5) {
        const double a = 2680.3206 / d;
        const double b = a / d;
        // At 780 kg/m3, b is about 0.0044055, so α comes to about 0.0010424.
        return b - 0.00336312;
    }
    if (d < 838.5) {
        const double a = 594.5418 / d;
        return a / d;
    }
    const double a = 186.9696 / d;
    const double b = a / d;
    const double c = 0.4862 / d;
    return b + c;
}

// Compares bits, so unlike == it tells 0.0 from -0.0 and takes a NaN as equal to one of the same
// bits.
bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSame(double d) {
    // A failed ASSERT returns from this helper alone; the caller's loop goes on to its next
    // density.
    const double rows = ExpansionCoefficient54b(d);
    ASSERT_TRUE(SameDouble(rows, WrittenOut(d))) << "d = " << d << ": " << rows;
}

TEST(TableRows, GiveTheWrittenOutDoublesOverTheGrid) {
    // Dividing whole tenths gives the double nearest to each decimal, so 7708 / 10.0 is the very
    // 770.8 of the seam; adding 0.1 repeatedly would drift off it.
    for (int i = 6500; i <= 10750; ++i) ExpectSame(i / 10.0);
}

TEST(TableRows, GiveTheWrittenOutDoublesOnBothSidesOfEverySeam) {
    for (const GroupRow& row : kTable54bGroups) {
        double below = row.lowerBound, above = row.lowerBound;
        for (int step = 0; step < 64; ++step) {
            // For a row that starts at the lowest density only the first step passes here, as the
            // later ones lie outside the table.
            if (below >= kTable54b.lowestDensity) ExpectSame(below);
            ExpectSame(above);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 2000.0);
        }
        if (row.lowerBound > kTable54b.lowestDensity) {
            // The row is bound by reference, so its address less the array's start is its index; a
            // copy would break this. The enumerators of ProductRange must keep the order of the
            // rows.
            EXPECT_EQ(ProductRangeOf(std::nextafter(row.lowerBound, 0.0)),
                      static_cast<ProductRange>(&row - kTable54bGroups.data() - 1));
        }
        EXPECT_EQ(ProductRangeOf(row.lowerBound),
                  static_cast<ProductRange>(&row - kTable54bGroups.data()));
    }
    // The seam loop starts from lower bounds alone, so the table's upper end is checked here.
    ExpectSame(kTable54b.highestDensity);
    ExpectSame(std::nextafter(kTable54b.highestDensity, 0.0));
}

TEST(TableRows, GiveTheWrittenOutDoublesAtAMillionRandomDensities) {
    std::mt19937_64 random(1980);
    std::uniform_real_distribution<double> density(kTable54b.lowestDensity,
                                                   kTable54b.highestDensity);
    for (int i = 0; i < 1'000'000; ++i) ExpectSame(density(random));
}

TEST(TableRows, SayTheirRangeInTheUnitAsked) {
    EXPECT_EQ(DensityRangeText(kTable54b, DensityUnit::KgPerM3, 0).view(), "650 to 1075");
    EXPECT_EQ(DensityRangeText(kTable54b, DensityUnit::KgPerLitre, 3).view(), "0.650 to 1.075");
    EXPECT_EQ(DensityRangeText(kTable54b, DensityUnit::KgPerLitre, 4).view(), "0.6500 to 1.0750");
}

// A table is a value: another one, of two groups from 610.5 kg/m3, covers, groups and says its
// range by its own rows alone.
TEST(TableRows, AnotherTableIsAnotherValue) {
    static constexpr std::array<GroupRow, 2> kRows = {{
        {610.5, 613.9723, 0.0, 0.0, "crude oils"},
        {900.0, 186.9696, 0.4862, 0.0, "heavy"},
    }};
    constexpr Table1980 kOther{"54X", 610.5, 1075.0, kRows};
    EXPECT_TRUE(kOther.Covers(610.5));
    EXPECT_FALSE(kOther.Covers(std::nextafter(610.5, 0.0)));
    EXPECT_FALSE(kOther.Covers(std::nan("")));
    EXPECT_EQ(kOther.GroupIndexOf(899.9), 0u);
    EXPECT_EQ(kOther.GroupIndexOf(900.0), 1u);
    // The row's other two coefficients are zero, which leaves the two divisions, exact to the bit
    // under EXPECT_EQ.
    EXPECT_EQ(AlphaOfRow(kOther.groups[kOther.GroupIndexOf(700.0)], 700.0),
              (613.9723 / 700.0) / 700.0);
    // Being constexpr, this also requires that the text can be made at compile time.
    constexpr auto kRange = DensityRangeText(kOther, DensityUnit::KgPerM3, 1);
    EXPECT_EQ(kRange.view(), "610.5 to 1075.0");
    EXPECT_EQ(DensityRangeText(kOther, DensityUnit::KgPerLitre, 4).view(), "0.6105 to 1.0750");
}

TEST(TableRows, NameTheGroupsAsTheStandardDoes) {
    EXPECT_STREQ(NameOf(ProductRange::Gasolines), "gasolines");
    EXPECT_STREQ(NameOf(ProductRange::TransitionZone), "transition zone");
    EXPECT_STREQ(NameOf(ProductRange::JetFuels), "jet fuels");
    EXPECT_STREQ(NameOf(ProductRange::FuelOils), "fuel oils");
}

}  // namespace
}  // namespace calc

// The table as rows gives the doubles of the group formulas written out step by step, as
// the window has always computed them: over the whole density grid, on both sides of every
// seam and at a million random densities.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "calc/vcf54b.h"

namespace calc {
namespace {

// Each group's α, its operations written out.
double WrittenOut(double d) {
    if (d < 770.8) {
        const double a = 346.4228 / d;
        const double b = a / d;
        const double c = 0.4388 / d;
        return b + c;
    }
    if (d < 787.5) {
        const double a = 2680.3206 / d;
        const double b = a / d;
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

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSame(double d) {
    const double rows = ExpansionCoefficient54b(d);
    ASSERT_TRUE(SameDouble(rows, WrittenOut(d))) << "d = " << d << ": " << rows;
}

TEST(TableRows, GiveTheWrittenOutDoublesOverTheGrid) {
    for (int i = 6500; i <= 10750; ++i) ExpectSame(i / 10.0);
}

TEST(TableRows, GiveTheWrittenOutDoublesOnBothSidesOfEverySeam) {
    for (const GroupRow& row : kTable54bGroups) {
        double below = row.lowerBound, above = row.lowerBound;
        for (int step = 0; step < 64; ++step) {
            if (below >= kLowestDensity) ExpectSame(below);
            ExpectSame(above);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 2000.0);
        }
        if (row.lowerBound > kLowestDensity) {
            EXPECT_EQ(ProductRangeOf(std::nextafter(row.lowerBound, 0.0)),
                      static_cast<ProductRange>(&row - kTable54bGroups.data() - 1));
        }
        EXPECT_EQ(ProductRangeOf(row.lowerBound),
                  static_cast<ProductRange>(&row - kTable54bGroups.data()));
    }
    ExpectSame(kHighestDensity);
    ExpectSame(std::nextafter(kHighestDensity, 0.0));
}

TEST(TableRows, GiveTheWrittenOutDoublesAtAMillionRandomDensities) {
    std::mt19937_64 random(1980);
    std::uniform_real_distribution<double> density(kLowestDensity, kHighestDensity);
    for (int i = 0; i < 1'000'000; ++i) ExpectSame(density(random));
}

TEST(TableRows, NameTheGroupsAsTheStandardDoes) {
    EXPECT_STREQ(NameOf(ProductRange::Gasolines), "gasolines");
    EXPECT_STREQ(NameOf(ProductRange::TransitionZone), "transition zone");
    EXPECT_STREQ(NameOf(ProductRange::JetFuels), "jet fuels");
    EXPECT_STREQ(NameOf(ProductRange::FuelOils), "fuel oils");
}

}  // namespace
}  // namespace calc

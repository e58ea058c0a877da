#include "calc/vcf54b.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/calc_error.h"
#include "calc/numeric_text.h"
#include "test_support.h"

namespace calc {
namespace {

using testing::Dbl;
using testing::Sig;

// Density as the calculation forms it: the kg/l text read, times 1000.
double KgPerM3(const std::string& text) { return ParseNumber(text) * 1000; }

struct WorkedRow {
    const char* density;
    double d;
    const char* temperature;
    ProductRange range;
    const char* alpha;  // 10 significant digits
    const char* vcf;    // 10 significant digits
    const char* vcf4;   // the value the calculation multiplies by
};

void PrintTo(const WorkedRow& w, std::ostream* os) { *os << w.density << " at " << w.temperature; }

class WorkedValues : public ::testing::TestWithParam<WorkedRow> {};

TEST_P(WorkedValues, MatchTheTable) {
    const auto& w = GetParam();
    const double d = KgPerM3(w.density);
    ASSERT_EQ(d, w.d);
    EXPECT_EQ(ProductRangeOf(d), w.range);
    EXPECT_EQ(Sig(ExpansionCoefficient54b(d), 10), Sig(Dbl(w.alpha), 10));
    const double vcf = VCF54bInterpolerad(d, w.temperature);
    EXPECT_EQ(Sig(vcf, 10), Sig(Dbl(w.vcf), 10));
    EXPECT_EQ(RoundHalfEven(ParseNumber(NumberText(vcf)), 4), Dbl(w.vcf4));
}

using R = ProductRange;
INSTANTIATE_TEST_SUITE_P(
    Table, WorkedValues,
    ::testing::Values(
        WorkedRow{"0.7000", 700, "25", R::Gasolines, "0.001333842449", "0.9866097031", "0.9866"},
        WorkedRow{"0.7600", 760, "35.5", R::Gasolines, "0.001177130886", "0.9757030076", "0.9757"},
        WorkedRow{"0.7707", 770.7, "30", R::Gasolines, "0.001152577023", "0.9826249444", "0.9826"},
        WorkedRow{"0.7708", 770.8000000000001, "30", R::TransitionZone, "0.001148196867",
                  "0.9826912899", "0.9827"},
        WorkedRow{"0.7800", 780, "-18", R::TransitionZone, "0.001042403669", "1.034018503",
                  "1.0340"},
        WorkedRow{"0.8000", 800, "40", R::JetFuels, "0.0009289715625", "0.9766218216", "0.9766"},
        WorkedRow{"0.8385", 838.5, "40", R::FuelOils, "0.0008457734497", "0.9787275175", "0.9787"},
        WorkedRow{"0.8489", 848.9, "20", R::FuelOils, "0.0008321937375", "0.9958338828", "0.9958"},
        WorkedRow{"0.8500", 850, "-18", R::FuelOils, "0.0008307814533", "1.027177231", "1.0272"},
        WorkedRow{"0.9500", 950, "95", R::FuelOils, "0.0007189580055", "0.9416108769", "0.9416"},
        WorkedRow{"1.0749", 1074.8999999999999, "60", R::FuelOils, "0.0006141421434",
                  "0.9721478153", "0.9721"}),
    [](const auto& p) {
        return testing::Name(p.param.density) + "_at_" + testing::Name(p.param.temperature);
    });

struct RangeEnd {
    const char* density;
    double d;  // the exact double the caller forms
    ProductRange range;
};

void PrintTo(const RangeEnd& r, std::ostream* os) { *os << r.density; }

class RangeEnds : public ::testing::TestWithParam<RangeEnd> {};

TEST_P(RangeEnds, CallerFormedDensitySelectsTheRange) {
    const auto& c = GetParam();
    const double d = KgPerM3(c.density);
    EXPECT_EQ(d, c.d);
    EXPECT_EQ(ProductRangeOf(d), c.range);
    if (c.range == R::None) {
        EXPECT_EQ(ExpansionCoefficient54b(d), 0.0);
    } else {
        EXPECT_GT(ExpansionCoefficient54b(d), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RangeEnds,
    ::testing::Values(
        RangeEnd{"0.654", 654, R::Gasolines}, RangeEnd{"0.7707", 770.7, R::Gasolines},
        RangeEnd{"0.7708", 770.8000000000001, R::TransitionZone},
        RangeEnd{"0.7874", 787.4, R::TransitionZone}, RangeEnd{"0.7875", 787.5, R::JetFuels},
        RangeEnd{"0.8383", 838.3000000000001, R::JetFuels},
        // 0.8384 × 1000 ties upward to just above the double 838.4
        RangeEnd{"0.8384", 838.4000000000001, R::None}, RangeEnd{"0.8385", 838.5, R::FuelOils},
        RangeEnd{"1.0749", 1074.8999999999999, R::FuelOils}, RangeEnd{"0.77075", 770.75, R::None},
        RangeEnd{"0.78745", 787.4499999999999, R::None}, RangeEnd{"0.83845", 838.45, R::None},
        RangeEnd{"0.6535", 653.5, R::None}, RangeEnd{"1.075", 1075, R::None},
        RangeEnd{"0", 0, R::None}, RangeEnd{"-0.849", -849, R::None}),
    [](const auto& p) { return testing::Name(p.param.density); });

TEST(RangeBounds, AreTheDoublesNearestTheDecimals) {
    // Just inside and just outside each bound, one ulp apart.
    const struct {
        double bound;
        ProductRange inside;
        double outwards;
    } bounds[] = {{654.0, R::Gasolines, 0.0},      {770.7, R::Gasolines, 2000.0},
                  {770.8, R::TransitionZone, 0.0}, {787.4, R::TransitionZone, 2000.0},
                  {787.5, R::JetFuels, 0.0},       {838.4, R::JetFuels, 2000.0},
                  {838.5, R::FuelOils, 0.0},       {1074.9, R::FuelOils, 2000.0}};
    for (const auto& b : bounds) {
        EXPECT_EQ(ProductRangeOf(b.bound), b.inside) << b.bound;
        EXPECT_EQ(ProductRangeOf(std::nextafter(b.bound, b.outwards)), R::None) << b.bound;
    }
    EXPECT_EQ(ProductRangeOf(std::numeric_limits<double>::quiet_NaN()), R::None);
}

class OutsideEveryRange : public ::testing::TestWithParam<double> {};

TEST_P(OutsideEveryRange, FactorIsExactlyOne) {
    for (const char* t : {"-18", "95", "25.0", "1e300"}) {
        EXPECT_EQ(VCF54bInterpolerad(GetParam(), t), 1.0) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, OutsideEveryRange,
                         ::testing::Values(653.9999, 650, 1075, 770.75, 838.4000000000001,
                                           std::nextafter(787.4, 1000.0),
                                           std::nextafter(787.5, 0.0), 0.0, -849.0,
                                           std::numeric_limits<double>::infinity()),
                         [](const auto& p) {
                             return std::isfinite(p.param) ? testing::Name(NumberText(p.param))
                                                           : std::string("inf");
                         });

TEST(VCF54b, FifteenDegreesGivesExactlyOneInEveryRange) {
    for (double d :
         {654.0, 700.0, 770.7, 770.8000000000001, 787.4, 787.5, 800.0, 838.4, 838.5, 1074.9}) {
        EXPECT_EQ(VCF54bInterpolerad(d, "15"), 1.0) << d;
        EXPECT_EQ(VCF54bInterpolerad(d, "15.0"), 1.0) << d;
    }
}

TEST(VCF54b, TemperatureTextIsReadWithTheNumberRules) {
    EXPECT_EQ(VCF54bInterpolerad(850, " 25.0 "), VCF54bInterpolerad(850, "25.0"));
    EXPECT_EQ(VCF54bInterpolerad(850, "25,0", NumberFormat{",", ".", 3}),
              VCF54bInterpolerad(850, "25.0"));
    EXPECT_THROW(VCF54bInterpolerad(850, ""), CalcError);
    EXPECT_THROW(VCF54bInterpolerad(850, "abc"), CalcError);
    EXPECT_THROW(VCF54bInterpolerad(700, "25,0"), CalcError);
    // Same arguments, same factor.
    EXPECT_EQ(VCF54bInterpolerad(848.9, "20"), VCF54bInterpolerad(848.9, "20"));
}

TEST(VCF54b, TypicalCalculationFactor) {
    // 850 kg/m3 at 25 °C: the factor shown as 0.9917.
    const double vcf = VCF54bInterpolerad(850, "25.0");
    EXPECT_EQ(FormatFixed(ParseNumber(NumberText(vcf)), 4), "0.9917");
}

TEST(VCF54b, FactorStaysWithinItsBoundsOverTheTable) {
    // Every list density and temperature: never above e^0.3125, never below 0, 1 at 15 °C.
    for (int k = 0; k < 3750; k += 7) {
        const double d = (7000 + k) / 10.0;
        for (int t = -180; t <= 950; t += 13) {
            const double vcf = VCF54bInterpolerad(d, NumberText(t / 10.0));
            ASSERT_GT(vcf, 0.0);
            ASSERT_LE(vcf, std::exp(0.3125));
            ASSERT_EQ(vcf > 1.0, t < 150) << d << ' ' << t;
        }
    }
}

}  // namespace
}  // namespace calc

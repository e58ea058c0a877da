// The 2004 procedure's pieces: the temperature scale, the rounding, the rows a density takes,
// the ranges, and the density at 60 °F found from an observed one.
#include "calc/api2004.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/api2004_tables.h"
#include "case_name.h"

namespace calc::api2004 {
namespace {

// 11.1.5.4's own examples, and halves either side.
struct RoundingCase {
    double x, resolution, rounded;
};
class StandardRounding : public ::testing::TestWithParam<RoundingCase> {};
TEST_P(StandardRounding, GoesToTheNearestMultipleAndAHalfToTheEvenOne) {
    EXPECT_EQ(Rounded(GetParam().x, GetParam().resolution), GetParam().rounded);
}
INSTANTIATE_TEST_SUITE_P(
    Standard, StandardRounding,
    ::testing::Values(RoundingCase{5.34, 0.05, 5.35}, RoundingCase{-5.34, 0.05, -5.35},
                      RoundingCase{10.05, 0.1, 10.0}, RoundingCase{10.15, 0.1, 10.2},
                      RoundingCase{0.983455, 1e-5, 0.98346}, RoundingCase{0.983465, 1e-5, 0.98346},
                      RoundingCase{841.75, 0.1, 841.8}, RoundingCase{-3.05, 0.1, -3.0},
                      // a resolution worked out as 10^-5, a bit either side of the decimal
                      RoundingCase{0.9803551, std::nextafter(1e-5, 0.0), 0.98036},
                      RoundingCase{0.9803551, std::nextafter(1e-5, 1.0), 0.98036}),
    [](const ::testing::TestParamInfo<RoundingCase>& c) {
        return testing_names::CaseName(
            std::to_string(c.param.x) + "_by_" + std::to_string(c.param.resolution), c.index);
    });

// 11.1.5.3: the printed IPTS-68 temperatures of ITS-90 ones, to their printed digits.
struct ScaleCase {
    double its90F, ipts68F;
    int decimals;
};
class TemperatureScale : public ::testing::TestWithParam<ScaleCase> {};
TEST_P(TemperatureScale, GivesThePrintedIpts68Temperature) {
    const ScaleCase c = GetParam();
    EXPECT_NEAR(Ipts68OfF(c.its90F), c.ipts68F, 0.5 * std::pow(10.0, -c.decimals) + 1e-12);
}
INSTANTIATE_TEST_SUITE_P(
    Standard, TemperatureScale,
    ::testing::Values(ScaleCase{77.0, 77.0113, 4}, ScaleCase{58.82, 58.8266, 4},
                      ScaleCase{-27.7, -27.712499233089, 12},
                      ScaleCase{301.93, 301.993163042978, 12}, ScaleCase{59.0, 59.006621316269, 12},
                      ScaleCase{200.0, 200.043348977974, 12}),
    [](const ::testing::TestParamInfo<ScaleCase>& c) {
        return testing_names::CaseName(std::to_string(c.param.its90F), c.index);
    });

TEST(CommodityRows, ADensityTakesTheLastRowWhoseLowerBoundItReaches) {
    EXPECT_EQ(RowOf(Commodity::B, 770.3519).name, "gasolines");
    EXPECT_EQ(RowOf(Commodity::B, 770.352).name, "transition zone");
    EXPECT_EQ(RowOf(Commodity::B, 787.5195).name, "jet fuels");
    EXPECT_EQ(RowOf(Commodity::B, 838.3126).name, "jet fuels");
    EXPECT_EQ(RowOf(Commodity::B, 838.3127).name, "fuel oils");
    EXPECT_EQ(RowOf(Commodity::A, 1000).name, "crude oils");
    EXPECT_EQ(RowOf(Commodity::D, 900).name, "lubricating oils");
    // The groups of B meet where their α60 nearly agree: the bounds are where the curves cross.
    for (std::size_t i = 1; i < kRefinedProductRows.size(); ++i) {
        const double d = kRefinedProductRows[i].lowerBound;
        const double below = StepsAt(Commodity::B, std::nextafter(d, 0.0), 60, 0).alpha60;
        const double at = StepsAt(Commodity::B, d, 60, 0).alpha60;
        EXPECT_NEAR(below, at, 2e-8) << d;
    }
}

struct FaultCase {
    const char* name;
    Commodity commodity;
    double rho60, tF, psig, alpha60;
    Fault fault;
};
class Ranges : public ::testing::TestWithParam<FaultCase> {};
TEST_P(Ranges, AnInputOutsideItsRangeHasNoFactor) {
    const FaultCase c = GetParam();
    EXPECT_EQ(CheckInputs(c.commodity, c.rho60, c.tF, c.psig, c.alpha60), c.fault);
}
INSTANTIATE_TEST_SUITE_P(
    Inputs, Ranges,
    ::testing::Values(
        FaultCase{"Inside", Commodity::A, 800, 60, 0, 0, Fault::None},
        FaultCase{"NegativePressureIsZero", Commodity::B, 800, 60, -7.3, 0, Fault::None},
        FaultCase{"Coldest", Commodity::A, 800, -58, 0, 0, Fault::None},
        FaultCase{"TooCold", Commodity::A, 800, -58.05, 0, 0, Fault::Temperature},
        FaultCase{"TooHot", Commodity::B, 800, 302.05, 0, 0, Fault::Temperature},
        FaultCase{"TooMuchPressure", Commodity::B, 800, 60, 1500.05, 0, Fault::Pressure},
        FaultCase{"LightCrude", Commodity::A, 610.5, 60, 0, 0, Fault::Density},
        FaultCase{"HeavyCrude", Commodity::A, 1163.6, 60, 0, 0, Fault::Density},
        FaultCase{"LightLubricant", Commodity::D, 800.8, 60, 0, 0, Fault::Density},
        FaultCase{"AlphaTooSmall", Commodity::C, 800, 60, 0, 229e-6, Fault::Alpha},
        FaultCase{"AlphaTooLarge", Commodity::C, 800, 60, 0, 931e-6, Fault::Alpha},
        FaultCase{"NotANumber", Commodity::A, std::nan(""), 60, 0, 0, Fault::Density}),
    [](const ::testing::TestParamInfo<FaultCase>& c) { return std::string(c.param.name); });

// Whatever the commodity and the state, the density found is the one the observed density
// was made from, to the standard's stop: its last step below 1e-6 kg/m3.
TEST(DensityFromObserved, IsTheDensityTheObservedOneWasMadeFrom) {
    std::mt19937 random(20261226);
    std::uniform_real_distribution<double> rho(640, 1130), t(-50, 290), p(0, 1400);
    int found = 0;
    for (int i = 0; i < 4000; ++i) {
        const Commodity c = static_cast<Commodity>(i % 4);
        const double alpha = c == Commodity::C ? 600e-6 : 0.0;
        const double rho60 = c == Commodity::D ? std::max(rho(random), 820.0) : rho(random);
        const double tF = t(random), psig = p(random);
        const double observed = rho60 * StepsAt(c, rho60, tF, psig, alpha).ctpl;
        const Found f = Rho60OfObserved(c, observed, tF, psig, alpha);
        if (f.fault != Fault::None) continue;  // near a range's end the observed one may stray
        ++found;
        EXPECT_NEAR(f.rho60, rho60, 1e-6) << rho60 << " " << tF;
        EXPECT_EQ(f.at.ctpl, StepsAt(c, f.rho60, tF, psig, alpha).ctpl);  // the steps at it
        EXPECT_LE(f.iterations, 6);
    }
    EXPECT_GT(found, 3800);
}

// A density whose density at 60 F lies outside the commodity's range is refused as such, not
// as an iteration that does not converge.
struct OutsideCase {
    const char* name;
    Commodity c;
    double observed, tF, psig;
};
class OutsideTheRange : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideTheRange, IsADensityOutsideTheRange) {
    const OutsideCase& c = GetParam();
    EXPECT_EQ(Rho60OfObserved(c.c, c.observed, c.tF, c.psig).fault, Fault::Density);
}

INSTANTIATE_TEST_SUITE_P(
    Observed, OutsideTheRange,
    ::testing::Values(
        // 723.45 kg/m3 of a lubricating oil at 0.42 C: its density at 60 F would be below 800.9.
        OutsideCase{"LightLubricant", Commodity::D, 723.45, FahrenheitOf(0.42), 0},
        OutsideCase{"LightProduct", Commodity::B, 500, 68, 0},
        OutsideCase{"HeavyProduct", Commodity::B, 1300, 59, 0},
        OutsideCase{"HeavyCrude", Commodity::A, 5000, 60, 0},
        OutsideCase{"Huge", Commodity::B, 1e308, 60, 0},
        OutsideCase{"LightFromABase", Commodity::B, 300, 60, 0}),
    [](const ::testing::TestParamInfo<OutsideCase>& c) { return std::string(c.param.name); });

TEST(DensityFromObserved, AStateOutsideItsRangeIsRefusedFirst) {
    EXPECT_EQ(Rho60OfObserved(Commodity::A, 823.7, -58.05, 0).fault, Fault::Temperature);
    EXPECT_EQ(Rho60OfObserved(Commodity::B, 823.7, 60, 1500.12).fault, Fault::Pressure);
}

// Near 300 F and 1,500 psi Newton's method cannot start from the clamped density (its
// derivative is negative there), yet rho60 CTPL(rho60) = rho_o has a root: it is found.
TEST(DensityFromObserved, ARootNewtonCannotStartTowardIsFound) {
    const double alpha = 0.0008205135028375003;
    const Found f = Rho60OfObserved(Commodity::C, 610.0, FahrenheitOf(147.8067), 1477.66, alpha);
    ASSERT_EQ(f.fault, Fault::None);
    EXPECT_NEAR(f.rho60 * f.at.ctpl, 610.0, 1e-6);
    double at20 = 0;
    ASSERT_EQ(DensityAtBase(Commodity::C, 20, 610.0, 147.8067, 1477.66, alpha, at20), Fault::None);
    EXPECT_NEAR(at20, 735.64, 0.005);
}

// The factor to a metric base and the density at it undo each other, and at the base itself
// the factor is 1.
TEST(MetricBases, TheFactorAndTheDensityAtTheBaseAgree) {
    for (const int base : {15, 20}) {
        for (const Commodity c : {Commodity::A, Commodity::B, Commodity::D}) {
            double atBase = 0, factor = 0, one = 0;
            ASSERT_EQ(DensityAtBase(c, base, 870.0, 40.0, 0.0, 0.0, atBase), Fault::None);
            ASSERT_EQ(FactorToBase(c, base, atBase, 40.0, 0.0, 0.0, factor), Fault::None);
            // Each side iterates to the standard's stop (a step below 1e-6 kg/m3).
            EXPECT_NEAR(870.0 / factor, atBase, 2e-6);
            ASSERT_EQ(FactorToBase(c, base, atBase, base, 0.0, 0.0, one), Fault::None);
            EXPECT_NEAR(one, 1.0, 1e-15);
        }
    }
    double out = 0;
    EXPECT_EQ(FactorToBase(Commodity::A, 25, 870, 40, 0, 0, out), Fault::Density);
}

TEST(Tables, AreNamedByNumberAndCommodityAsTheStandardHasThem) {
    for (const char* name : {"5A", "5B", "5D", "6C", "23D", "24C", "53B", "54C", "59A", "60D"}) {
        EXPECT_TRUE(TableNamed(name).has_value()) << name;
    }
    for (const char* name : {"5C", "23C", "53C", "59C", "54E", "7A", "54", "B", "", "054x"}) {
        EXPECT_FALSE(TableNamed(name).has_value()) << name;
    }
    EXPECT_EQ(TableNamed("54C")->axis, "alpha");
    EXPECT_EQ(TableNamed("23B")->decimals, 4);
    EXPECT_FALSE(Cell(*TableNamed("54B"), 925.0, 160.0).has_value());  // 320 F
}

}  // namespace
}  // namespace calc::api2004

#include "calc/vcf54b.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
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
    double d;                           // the exact double the caller forms
    std::optional<ProductRange> range;  // nullopt: no factor
};

void PrintTo(const RangeEnd& r, std::ostream* os) { *os << r.density; }

class RangeEnds : public ::testing::TestWithParam<RangeEnd> {};

TEST_P(RangeEnds, CallerFormedDensitySelectsTheGroup) {
    const auto& c = GetParam();
    const double d = KgPerM3(c.density);
    EXPECT_EQ(d, c.d);
    if (!c.range) {
        EXPECT_THROW(ProductRangeOf(d), CalcError);
        EXPECT_THROW(ExpansionCoefficient54b(d), CalcError);
        EXPECT_THROW(VCF54bInterpolerad(d, "25.0"), CalcError);
        return;
    }
    EXPECT_EQ(ProductRangeOf(d), *c.range);
    EXPECT_GT(ExpansionCoefficient54b(d), 0.0);
    EXPECT_LT(VCF54bInterpolerad(d, "25.0"), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RangeEnds,
    ::testing::Values(
        RangeEnd{"0.650", 650, R::Gasolines}, RangeEnd{"0.6535", 653.5, R::Gasolines},
        RangeEnd{"0.654", 654, R::Gasolines}, RangeEnd{"0.7707", 770.7, R::Gasolines},
        RangeEnd{"0.77075", 770.75, R::Gasolines},
        RangeEnd{"0.7708", 770.8000000000001, R::TransitionZone},
        RangeEnd{"0.7874", 787.4, R::TransitionZone},
        RangeEnd{"0.78745", 787.4499999999999, R::TransitionZone},
        RangeEnd{"0.7875", 787.5, R::JetFuels}, RangeEnd{"0.8383", 838.3000000000001, R::JetFuels},
        // 0.8384 × 1000 ties upward to just above the double 838.4: still a jet fuel
        RangeEnd{"0.8384", 838.4000000000001, R::JetFuels},
        RangeEnd{"0.83845", 838.45, R::JetFuels}, RangeEnd{"0.8385", 838.5, R::FuelOils},
        RangeEnd{"1.0749", 1074.8999999999999, R::FuelOils}, RangeEnd{"1.075", 1075, R::FuelOils},
        RangeEnd{"0.6499", 649.9, std::nullopt}, RangeEnd{"1.0751", 1075.1, std::nullopt},
        RangeEnd{"0", 0, std::nullopt}, RangeEnd{"-0.849", -849, std::nullopt}),
    [](const auto& p) { return testing::Name(p.param.density); });

// Each seam and end, the double on either side, with the factor at 95 °C worked out
// independently in 50-digit decimal arithmetic on the exact value of each double d:
// alpha by the group's formula, then s = -(80 alpha)(1 + 0.8 (80 alpha)) and e^s.
//   650: 346.4228/d/d = 0.0008199356213 + 0.4388/d = 0.0006750769231;
//        alpha = 0.001495012544; 80 alpha = 0.1196010036; s = -0.1310445236
//   770.7: 0.0005832244868 + 0.0005693525367; alpha = 0.001152577023; s = -0.09900774291
//   770.75: 0.0005831488195 + 0.0005693156017; alpha = 0.001152464421; s = -0.09899740582
//   770.8000000000001: 2680.3206/d/d = 0.004511316867 - 0.00336312;
//        alpha = 0.001148196867; s = -0.09860573230
//   787.45: 0.004322557405 - 0.00336312; alpha = 0.0009594374048; s = -0.08146805547
//   787.4999999999999: 0.004322008526 - 0.00336312; alpha = 0.0009588885261;
//        s = -0.08141875418
//   787.5: 594.5418/d/d; alpha = 0.0009586967800; s = -0.08140153193
//   838.4000000000001: alpha = 0.0008458237086; s = -0.07132883555
//   838.45: alpha = 0.0008457228322; s = -0.07131989177
//   838.4999999999999: alpha = 0.0008456219738; s = -0.07131094970
//   838.5: 186.9696/d/d = 0.0002659284885 + 0.4862/d = 0.0005798449612;
//        alpha = 0.0008457734497; s = -0.07132437954
//   1074.9: 0.0001618209972 + 0.0004523211462; alpha = 0.0006141421434; s = -0.05106248480
//   1075: 0.0001617908924 + 0.0004522790698; alpha = 0.0006140699621; s = -0.05105625639
struct Seam {
    double d;
    std::optional<ProductRange> range;  // nullopt: no factor
    const char* vcf95;                  // 10 significant digits
};

// The shortest text that reads back as d: 649.9999999999999, not NumberText's "650".
std::string Shortest(double d) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, d).ptr);
}

void PrintTo(const Seam& s, std::ostream* os) { *os << Shortest(s.d); }

class Seams : public ::testing::TestWithParam<Seam> {};

TEST_P(Seams, GroupAndFactorAt95) {
    const Seam& s = GetParam();
    if (!s.range) {
        EXPECT_THROW(ProductRangeOf(s.d), CalcError);
        EXPECT_THROW(VCF54bInterpolerad(s.d, "95"), CalcError);
        return;
    }
    EXPECT_EQ(ProductRangeOf(s.d), *s.range);
    EXPECT_EQ(Sig(VCF54bInterpolerad(s.d, "95"), 10), Sig(Dbl(s.vcf95), 10));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Seams,
    ::testing::Values(
        Seam{std::nextafter(650.0, 0.0), std::nullopt, ""}, Seam{650, R::Gasolines, "0.8771787184"},
        Seam{770.7, R::Gasolines, "0.9057356950"}, Seam{770.75, R::Gasolines, "0.9057450577"},
        Seam{std::nextafter(770.8, 1000.0), R::TransitionZone, "0.9060998835"},
        Seam{787.45, R::TransitionZone, "0.9217621546"},
        Seam{std::nextafter(787.5, 0.0), R::TransitionZone, "0.9218075998"},
        Seam{787.5, R::JetFuels, "0.9218234756"},
        Seam{std::nextafter(838.4, 1000.0), R::JetFuels, "0.9311556447"},
        Seam{838.45, R::JetFuels, "0.9311639728"},
        Seam{std::nextafter(838.5, 0.0), R::JetFuels, "0.9311722994"},
        Seam{838.5, R::FuelOils, "0.9311597939"}, Seam{1074.9, R::FuelOils, "0.9502192944"},
        Seam{1075, R::FuelOils, "0.9502252128"},
        Seam{std::nextafter(1075.0, 2000.0), std::nullopt, ""}),
    [](const auto& p) { return testing::Name(Shortest(p.param.d)); });

class OutsideTheTable : public ::testing::TestWithParam<double> {};

TEST_P(OutsideTheTable, HasNoFactor) {
    for (const char* t : {"-18", "15", "95", "25.0"}) {
        EXPECT_THROW(VCF54bInterpolerad(GetParam(), t), CalcError) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, OutsideTheTable,
                         ::testing::Values(649.9, 1075.1, 0.0, -849.0,
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::quiet_NaN()),
                         [](const auto& p) {
                             return std::isfinite(p.param) ? testing::Name(NumberText(p.param))
                                    : std::isnan(p.param)  ? std::string("nan")
                                    : p.param > 0          ? std::string("inf")
                                                           : std::string("minus_inf");
                         });

TEST(VCF54b, FifteenDegreesGivesExactlyOneInEveryRange) {
    for (double d :
         {650.0, 654.0, 700.0, 770.75, 770.8000000000001, 787.45, 787.5, 838.45, 838.5, 1075.0}) {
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
}

TEST(VCF54b, TypicalCalculationFactor) {
    // 850 kg/m3 at 25 °C: the factor shown as 0.9917.
    const double vcf = VCF54bInterpolerad(850, "25.0");
    EXPECT_EQ(FormatFixed(ParseNumber(NumberText(vcf)), 4), "0.9917");
}

TEST(VCF54b, FactorStaysWithinItsBoundsOverTheTable) {
    // Densities over the whole table, temperatures over the window's range: never above
    // e^0.3125, never below 0, above 1 exactly when colder than 15 °C.
    for (int k = 0; k <= 4250; k += 7) {
        const double d = (6500 + k) / 10.0;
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

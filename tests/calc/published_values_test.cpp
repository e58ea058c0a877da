// Table 54B values published outside this project, against the factor as the window shows
// it: measurement-authority tables and worked examples from cargo and bunker guides.
#include <gtest/gtest.h>

#include <string>

#include "calc/numeric_text.h"
#include "calc/vcf54b.h"
#include "test_support.h"

namespace calc {
namespace {

// The sources, as each publication names itself.
constexpr const char* kSource1 =
    "Measurement Canada volume correction tables (API 2540 Table 54B), Jet A at 800 kg/m3, 2016";
constexpr const char* kSource2 =
    "Measurement Canada volume correction tables (API 2540 Table 54B), gasoline at 730 kg/m3, 2016";
constexpr const char* kSource3 =
    "Measurement Canada volume correction tables (API 2540 Table 54B), aviation gasoline at 710 "
    "kg/m3, 2016";
constexpr const char* kSource4 =
    "printed Table 54B values quoted in tanker cargo-calculation guides";
constexpr const char* kSource5 =
    "a worked cargo exercise stating its factors \"according to Table 54B\"";
constexpr const char* kSource6 = "a bunker-survey example worked from the printed table";
constexpr const char* kSource7 = "values noted as agreeing with the printed Table 54B";
constexpr const char* kSource8 = "a field bunker-quantity worksheet";
constexpr const char* kSource9 = "a worked example quoting the published value";

struct Published {
    const char* source;
    const char* density;      // kg/m3, as published
    const char* temperature;  // °C, as published
    const char* vcf;          // the published factor
    const char* shown;        // what the program shows; differs only where the source says
                              // its value is approximate
};

void PrintTo(const Published& p, std::ostream* os) {
    *os << p.density << " kg/m3 at " << p.temperature << " C (" << p.source << ")";
}

class PublishedValues : public ::testing::TestWithParam<Published> {};

TEST_P(PublishedValues, AreWhatTheWindowShows) {
    const Published& p = GetParam();
    // The caller's density: kg/l text read, times 1000. The published densities have at most
    // one decimal in kg/m3, so the kg/l text is exact with 4 decimals.
    const double d = ParseNumber(NumberText(testing::Dbl(p.density) / 1000)) * 1000;
    const double vcf = VCF54bInterpolerad(d, p.temperature);
    EXPECT_EQ(FormatFixed(ParseNumber(NumberText(vcf)), 4), p.shown);
}

INSTANTIATE_TEST_SUITE_P(Sources, PublishedValues,
                         ::testing::Values(Published{kSource1, "800", "-2.0", "1.0157", "1.0157"},
                                           Published{kSource1, "800", "0", "1.0139", "1.0139"},
                                           Published{kSource1, "800", "10", "1.0046", "1.0046"},
                                           Published{kSource1, "800", "18.0", "0.9972", "0.9972"},
                                           Published{kSource1, "800", "18.9", "0.9964", "0.9964"},
                                           Published{kSource1, "800", "20", "0.9953", "0.9953"},
                                           Published{kSource1, "800", "30", "0.9860", "0.9860"},
                                           Published{kSource1, "800", "40", "0.9766", "0.9766"},
                                           Published{kSource2, "730", "39.0", "0.9697", "0.9697"},
                                           Published{kSource2, "730", "39.9", "0.9686", "0.9686"},
                                           Published{kSource2, "730", "40.0", "0.9684", "0.9684"},
                                           Published{kSource2, "730", "41.0", "0.9672", "0.9672"},
                                           Published{kSource3, "710", "-1.0", "1.0207", "1.0207"},
                                           Published{kSource3, "710", "19.0", "0.9948", "0.9948"},
                                           Published{kSource3, "710", "19.9", "0.9936", "0.9936"},
                                           Published{kSource3, "710", "25", "0.9869", "0.9869"},
                                           Published{kSource3, "710", "40.0", "0.9671", "0.9671"},
                                           Published{kSource4, "816.0", "34", "0.9830", "0.9830"},
                                           Published{kSource4, "865.0", "29", "0.9886", "0.9886"},
                                           Published{kSource5, "721.4", "22.0", "0.9911", "0.9911"},
                                           Published{kSource5, "842.8", "22.5", "0.9937", "0.9937"},
                                           Published{kSource6, "990.3", "34", "0.9870", "0.9870"},
                                           Published{kSource7, "991", "50", "0.9760", "0.9760"},
                                           Published{kSource7, "850", "30", "0.9875", "0.9875"},
                                           Published{kSource8, "953.4", "35", "0.9856", "0.9856"},
                                           Published{kSource9, "750", "25", "0.9880", "0.9879"},
                                           Published{kSource9, "840", "30", "0.9873", "0.9873"}),
                         [](const auto& p) {
                             return "d" + testing::Name(p.param.density) + "_t" +
                                    testing::Name(p.param.temperature);
                         });

// The one approximate value is quoted as "about 0.9880"; the exact factor is 0.98794...
TEST(PublishedValues, TheApproximateOneIsWithinItsLastDigit) {
    const double vcf = VCF54bInterpolerad(750, "25");
    EXPECT_NEAR(vcf, 0.9880, 0.0001);
    EXPECT_EQ(FormatFixed(ParseNumber(NumberText(vcf)), 4), "0.9879");
}

}  // namespace
}  // namespace calc

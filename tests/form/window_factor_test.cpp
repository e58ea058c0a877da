// The window's factor from its texts: bit for bit the double its double operations give, in
// their order (a regrouping such as 0.8 * (dt * alpha) moves the last bit), and within a few
// ulps of the standard's formula worked out in 50-digit decimal arithmetic; refused where the
// window shows message 7.
#include "form/window_factor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/calc_error.h"
#include "case_name.h"

namespace form {
namespace {

struct FactorCase {
    const char* density;
    const char* temperature;
    double steps;  // the double the window's operations give, to 17 digits
    double exact;  // the formula's value, to 17 digits
};

class WindowFactorOf : public ::testing::TestWithParam<FactorCase> {};

TEST_P(WindowFactorOf, IsTheDoubleItsOperationsGive) {
    const FactorCase& c = GetParam();
    const double vcf = WindowFactor(c.density, c.temperature, calc::NumberFormat{});
    EXPECT_EQ(vcf, c.steps) << c.density << " at " << c.temperature;
    EXPECT_NEAR(vcf, c.exact, 4 * std::nextafter(c.exact, 2.0) - 4 * c.exact)
        << c.density << " at " << c.temperature;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowFactorOf,
    ::testing::Values(FactorCase{"0.8500", "25.0", 0.99167184249770335, 0.99167184249770340},
                      FactorCase{"0.7707", "-18.0", 1.0375661293788381, 1.0375661293788382},
                      FactorCase{"0.7708", "95.0", 0.90609988352277049, 0.90609988352277047},
                      FactorCase{"0.6500", "-18.0", 1.0485289978719730, 1.0485289978719730},
                      FactorCase{"1.0750", "95.0", 0.95022521278522232, 0.95022521278522236},
                      FactorCase{"0.8500", "15.0", 1.0, 1.0},
                      // (0.8 * dt) * alpha; 0.8 * (dt * alpha) would give 0.93864669411404544
                      FactorCase{"0.8500", "87.7", 0.93864669411404555, 0.93864669411404550}),
    [](const ::testing::TestParamInfo<FactorCase>& c) {
        return testing_names::CaseName(std::string(c.param.density) + "_at_" + c.param.temperature);
    });

TEST(WindowFactorOf, ADensityOutsideTheTableOrATextThatIsNoNumberHasNone) {
    const calc::NumberFormat point{};
    EXPECT_THROW(WindowFactor("0.6499", "25.0", point), calc::CalcError);
    EXPECT_THROW(WindowFactor("1.0751", "25.0", point), calc::CalcError);
    EXPECT_THROW(WindowFactor("0,8500", "25.0", point), calc::CalcError);
    EXPECT_THROW(WindowFactor("0.8500", "", point), calc::CalcError);
    EXPECT_EQ(WindowFactor("0,8500", "25,0", calc::NumberFormat{",", ".", 3}),
              WindowFactor("0.8500", "25.0", point));
}

}  // namespace
}  // namespace form

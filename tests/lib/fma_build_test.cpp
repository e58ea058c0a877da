// This file is compiled with fused multiply-add instructions enabled. The factor's inline
// steps compiled here must still give the library's doubles (built for the baseline CPU),
// bit for bit, over the whole grid: the build keeps every operation as written.
#include <gtest/gtest.h>
#include <table54b.h>

#include <cstring>

#include "form/window_factor.h"

namespace {

struct Difference {
    long count = 0;
    double density = 0, temperature = 0, here = 0, library = 0;
};

Difference CompareGrid(form::AlphaRule rule, int alphaDecimals) {
    Difference first;
    for (int i = 6500; i <= 10750; ++i) {
        const double density = i / 10.0;
        const double alpha = form::AlphaOf(density, rule);
        for (int j = -400; j <= 950; ++j) {
            const double temperature = j / 10.0;
            const double here = form::WindowFactor(alpha, temperature);
            double library = 0;
            if (t54b_vcf(density, temperature, alphaDecimals, &library) != T54B_OK ||
                std::memcmp(&here, &library, sizeof here) != 0) {
                if (first.count++ == 0) first = {1, density, temperature, here, library};
            }
        }
    }
    return first;
}

TEST(FusedMultiplyAddBuild, GivesTheLibrarysDoublesOverTheGrid) {
    if (!__builtin_cpu_supports("fma")) GTEST_SKIP() << "this CPU has no FMA instructions";
    for (const auto& [rule, decimals] :
         {std::pair{form::AlphaRule::Window, 0}, std::pair{form::AlphaRule::Printed, 7}}) {
        const Difference d = CompareGrid(rule, decimals);
        EXPECT_EQ(d.count, 0) << "first at d = " << d.density << ", t = " << d.temperature << ": "
                              << d.here << " against " << d.library;
    }
}

}  // namespace

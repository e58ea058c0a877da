// The exp of the 2004 procedure: within 1 ulp of the C library's over the ranges the
// procedure takes it (and beyond), exact where e^x is exact, and its ends as exp's.
#include "calc/portable_exp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace calc {
namespace {

std::int64_t UlpsApart(double a, double b) {
    std::int64_t ia = 0, ib = 0;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return ia > ib ? ia - ib : ib - ia;
}

class PortableExpRange : public ::testing::TestWithParam<double> {};

TEST_P(PortableExpRange, IsWithinOneUlpOfTheCLibrarys) {
    std::mt19937_64 random(20270104);
    std::uniform_real_distribution<double> x(-GetParam(), GetParam());
    for (int i = 0; i < 200000; ++i) {
        const double v = x(random);
        ASSERT_LE(UlpsApart(PortableExp(v), std::exp(v)), 1) << v;
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, PortableExpRange,
                         ::testing::Values(1e-9, 1e-4, 0.34, 1.04, 3.0, 40.0, 700.0));

TEST(PortableExp, ItsEndsAndExactValues) {
    EXPECT_EQ(PortableExp(0.0), 1.0);
    EXPECT_EQ(PortableExp(-0.0), 1.0);
    EXPECT_EQ(PortableExp(1e-300), 1.0);
    EXPECT_EQ(PortableExp(710.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(PortableExp(-746.0), 0.0);
    EXPECT_EQ(PortableExp(-std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_TRUE(std::isnan(PortableExp(std::nan(""))));
    EXPECT_LE(UlpsApart(PortableExp(1.0), 2.718281828459045), 1);
    EXPECT_LE(UlpsApart(PortableExp(std::log(2.0) * 10), 1024.0), 1);
}

}  // namespace
}  // namespace calc

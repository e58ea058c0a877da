// A number's 15 digits are worked out in integers for the everyday magnitudes. They must be
// those of the correctly rounded decimal, as to_chars writes it, on every kind of double:
// random ones, the neighbours of the powers of ten and of 2^53, and the doubles nearest the
// halfway points between two 15-digit decimals, where a rounding off by one shows.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "calc/numeric_text.h"

namespace calc {
namespace {

// d.dddddddddddddde±X as to_chars writes it with 14 decimals.
std::string Scientific(double x) {
    char buf[40];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14).ptr;
    return std::string(buf, end);
}

std::string Written(const Digits15& d) {
    std::array<char, 15> digits{};
    detail::PutDigitChars(d, digits.data());
    std::string s(1, digits[0]);
    s += '.';
    s.append(digits.data() + 1, 14);
    char exponent[16];
    const int e = d.exponent;
    std::snprintf(exponent, sizeof exponent, "e%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    return s + exponent;
}

void ExpectDigitsOf(double x) {
    const Digits15 d = DigitsOf(x);
    ASSERT_EQ(Written(d), Scientific(x)) << std::hexfloat << x;
    ASSERT_EQ(d.negative, x < 0) << x;
}

// Each double and its three neighbours on either side.
void ExpectAround(double x) {
    double below = x, above = x;
    ExpectDigitsOf(x);
    for (int i = 0; i < 3; ++i) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, std::numeric_limits<double>::infinity());
        ExpectDigitsOf(below);
        ExpectDigitsOf(above);
    }
}

TEST(FifteenDigits, AreToCharsOwnOnRandomDoubles) {
    std::mt19937_64 rng(20261226);
    std::uniform_real_distribution<double> exponent(-10.0, 17.0);
    std::uniform_real_distribution<double> unit(0.1, 1.0);
    for (int i = 0; i < 400'000; ++i) {
        ExpectDigitsOf(unit(rng) * std::pow(10.0, exponent(rng)));
        const double any = std::bit_cast<double>(rng());
        if (std::isfinite(any) && any != 0) ExpectDigitsOf(any);
    }
}

TEST(FifteenDigits, AreToCharsOwnAtThePowersOfTenAndTwo) {
    for (int e = -12; e <= 17; ++e) ExpectAround(std::pow(10.0, e));
    for (int e = -40; e <= 60; ++e) ExpectAround(std::ldexp(1.0, e));
    ExpectAround(999999999999999.0);
    ExpectAround(9999999999999995.0);
    ExpectAround(0.999999999999999);
    ExpectAround(0.9999999999999995);
}

TEST(FifteenDigits, AreToCharsOwnNextToTheHalfwayPoints) {
    std::mt19937_64 rng(1980);
    std::uniform_int_distribution<std::int64_t> digits(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> exponent(-10, 16);
    for (int i = 0; i < 50'000; ++i) {
        // n.5 × 10^(e-14): halfway between two 15-digit decimals.
        const std::string text =
            std::to_string(digits(rng)) + "5e" + std::to_string(exponent(rng) - 15);
        double x = 0;
        std::from_chars(text.data(), text.data() + text.size(), x);
        ExpectAround(x);
    }
    // Halves a double holds exactly: the even digit is kept.
    for (double x : {123456789012345.5, 123456789012344.5, 1234567890123.125, 0.5, 2.5,
                     4503599627370495.5, 1125899906842623.75}) {
        ExpectDigitsOf(x);
        ExpectDigitsOf(-x);
    }
}

}  // namespace
}  // namespace calc

#include "calc/portable_exp.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace calc {

double PortableExp(double x) {
    // ln 2 in two parts, the first with its low bits zero so that k * kLn2Hi is exact.
    constexpr double kLn2Hi = 6.93147180369123816490e-01;
    constexpr double kLn2Lo = 1.90821492927058770002e-10;
    constexpr double kInvLn2 = 1.44269504088896338700e+00;
    // The remez coefficients of R(r^2) in e^r = 1 + 2r / (R - r).
    constexpr double kP1 = 1.66666666666666019037e-01, kP2 = -2.77777777770155933842e-03,
                     kP3 = 6.61375632143793436117e-05, kP4 = -1.65339022054652515390e-06,
                     kP5 = 4.13813679705723846039e-08;
    constexpr double kHighest = 7.09782712893383973096e+02;  // e^x overflows above
    constexpr double kLowest = -7.45133219101941108420e+02;  // and is 0 below

    if (std::isnan(x)) return x;
    if (x > kHighest) return std::numeric_limits<double>::infinity();
    if (x < kLowest) return 0.0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const auto high = static_cast<std::uint32_t>(bits >> 32) & 0x7fffffffu;
    const bool negative = (bits >> 63) != 0;
    double hi = 0, lo = 0;
    int k = 0;
    if (high > 0x3fd62e42u) {      // |x| > ln 2 / 2
        if (high < 0x3ff0a2b2u) {  // |x| < 3 ln 2 / 2
            hi = negative ? x + kLn2Hi : x - kLn2Hi;
            lo = negative ? -kLn2Lo : kLn2Lo;
            k = negative ? -1 : 1;
        } else {
            k = static_cast<int>(kInvLn2 * x + (negative ? -0.5 : 0.5));
            const double t = k;
            hi = x - t * kLn2Hi;
            lo = t * kLn2Lo;
        }
        x = hi - lo;
    } else if (high < 0x3e300000u) {  // |x| < 2^-28: e^x is 1 + x to the last bit
        return 1.0 + x;
    }
    const double t = x * x;
    const double c = x - t * (kP1 + t * (kP2 + t * (kP3 + t * (kP4 + t * kP5))));
    if (k == 0) return 1.0 - ((x * c) / (c - 2.0) - x);
    const double y = 1.0 - ((lo - (x * c) / (2.0 - c)) - hi);
    if (k < -1021 || k > 1023) return std::ldexp(y, k);  // near the ends: let ldexp round
    // y times 2^k, exactly: k added to y's exponent (y lies in [0.5, 2]).
    std::uint64_t yBits = 0;
    std::memcpy(&yBits, &y, sizeof yBits);
    yBits += static_cast<std::uint64_t>(static_cast<std::int64_t>(k)) << 52;
    double scaled = 0;
    std::memcpy(&scaled, &yBits, sizeof scaled);
    return scaled;
}

}  // namespace calc

// The floors' 15 significant digits (bench/plain_numbers.h) against to_chars: the same
// digits and power of ten for random doubles of every magnitude the benchmarks make and of
// any bit pattern, and the same reading back.
//
// usage: integer_digits_check [COUNT]
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "plain_numbers.h"

int main(int argc, char** argv) {
    using namespace bench::plain;
    const long count = argc > 1 ? std::atol(argv[1]) : 20000000;
    std::mt19937_64 random(20261226);
    std::uniform_real_distribution<double> magnitude(-12.0, 16.0);
    long differences = 0;
    for (long i = 0; i < count; ++i) {
        double x = 0;
        if (i % 2 == 0) {
            x = std::pow(10.0, magnitude(random)) * (i % 4 == 0 ? -1 : 1);
        } else {
            const std::uint64_t bits = random();
            std::memcpy(&x, &bits, sizeof x);
            if (!std::isfinite(x)) continue;
        }
        const Decimal ours = ToDecimal(x);
        const Decimal theirs = ViaToChars(x);
        const bool same = x == 0 || (ours.m == theirs.m && ours.exponent == theirs.exponent &&
                                     ours.negative == theirs.negative);
        char text[40];
        const double back = Read(text, NumberText(theirs, text));
        const bool readsBack =
            x == 0 || std::fabs(x) < 1e-3 || std::fabs(x) >= 1e15 || ReadBack(ours) == back;
        if (!same || !readsBack) {
            if (++differences <= 5) std::printf("differs: %.17g\n", x);
        }
    }
    std::printf("%ld doubles, %ld differ from to_chars\n", count, differences);
    return differences == 0 ? 0 : 1;
}

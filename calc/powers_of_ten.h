#pragma once

// Internal to the numeric core: the powers of ten it computes with, once as integers and once
// as doubles.

#include <array>
#include <cstddef>
#include <cstdint>

namespace calc::detail {

__extension__ typedef unsigned __int128 Wide;  // GCC's and Clang's, also under MinGW

// 10^0 to 10^22 exactly: the powers a double also holds exactly.
inline constexpr int kExactPowers = 22;
inline constexpr std::array<Wide, kExactPowers + 1> kPowersOfTen = [] {
    std::array<Wide, kExactPowers + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// 10^e as the double nearest it, e from -22 to 22: exact from 10^0 up, and one correctly
// rounded division below.
inline constexpr std::array<double, 2 * kExactPowers + 1> kDoublePowersOfTen = [] {
    std::array<double, 2 * kExactPowers + 1> t{};
    for (int e = -kExactPowers; e <= kExactPowers; ++e) {
        const auto exact =
            static_cast<double>(kPowersOfTen[static_cast<std::size_t>(e < 0 ? -e : e)]);
        t[static_cast<std::size_t>(e + kExactPowers)] = e < 0 ? 1 / exact : exact;
    }
    return t;
}();
inline constexpr double DoubleTenTo(int e) {
    return kDoublePowersOfTen[static_cast<std::size_t>(e + kExactPowers)];
}

}  // namespace calc::detail

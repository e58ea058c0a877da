#include "calc/decimal15.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

namespace calc::detail {
namespace {

__extension__ typedef unsigned __int128 Wide;  // GCC's and Clang's, also under MinGW

constexpr std::array<Wide, 23> kPowersOfTen = [] {
    std::array<Wide, 23> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> t{};
    for (std::size_t i = 0; i < 100; ++i) {
        t[2 * i] = static_cast<char>('0' + i / 10);
        t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// v < 10^4 as four digits.
void PutFour(std::uint32_t v, char* at) {
    std::memcpy(at, &kTwoDigits[2 * (v / 100)], 2);
    std::memcpy(at + 2, &kTwoDigits[2 * (v % 100)], 2);
}

// q < 10^15 as fifteen digits, in four groups that are worked out side by side.
void PutFifteen(std::uint64_t q, char* at) {
    const auto top = static_cast<std::uint32_t>(q / 100000000);  // < 10^7
    const auto low = static_cast<std::uint32_t>(q % 100000000);
    at[0] = static_cast<char>('0' + top / 1000000);
    std::memcpy(at + 1, &kTwoDigits[2 * (top / 10000 % 100)], 2);
    PutFour(top % 10000, at + 3);
    PutFour(low / 10000, at + 7);
    PutFour(low % 10000, at + 11);
}

// floor(n·log10 2) in integers: 78913 / 2^18 is log10 2 to within 2^-24, close enough over
// the exponents a double has (checked below against log10 2 to 20 decimals).
constexpr int FloorLog10OfTwoTo(int n) { return (n * 78913) >> 18; }
__extension__ typedef __int128 SignedWide;
constexpr bool FloorLog10OfTwoHolds() {
    constexpr SignedWide kLog10Of2 = SignedWide{3010299956639811952} * 10 + 1;  // × 10^-20
    constexpr SignedWide kScale = SignedWide{10000000000} * 10000000000;
    for (int n = -1100; n <= 1100; ++n) {
        const SignedWide product = n * kLog10Of2;
        const SignedWide floor =
            product >= 0 ? product / kScale : -((-product + kScale - 1) / kScale);
        if (floor != FloorLog10OfTwoTo(n)) return false;
    }
    return true;
}
static_assert(FloorLog10OfTwoHolds());

constexpr int kLowestPower = -9;
constexpr int kHighestPower = 15;
// 10^e as the double nearest it, e from kLowestPower to kHighestPower.
constexpr std::array<double, kHighestPower - kLowestPower + 1> kTenTo = [] {
    std::array<double, kHighestPower - kLowestPower + 1> t{};
    for (int e = kLowestPower; e <= kHighestPower; ++e) {
        double p = 1;
        for (int i = 0; i < (e < 0 ? -e : e); ++i) p *= 10;  // exact up to 10^22
        t[static_cast<std::size_t>(e - kLowestPower)] = e < 0 ? 1 / p : p;
    }
    return t;
}();

// The 15 digits of a magnitude from 1e-8 to below 1e15, worked out exactly in integers: the
// magnitude is m·2^-s, so its digits are m·10^k / 2^s rounded to the nearest integer, halves
// to the even one (as to_chars rounds), with k = 14 - e making that integer 15 digits long.
// m·10^k stays below 2^127 (m < 2^53, 10^k ≤ 10^22). False for the other magnitudes.
bool ExactInteger(double magnitude, std::uint64_t& digits, int& exponentOut) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    if (biased == 0) return false;     // subnormal
    const int binary = biased - 1075;  // magnitude = m·2^binary
    if (binary > 0) return false;      // 2^53 and above
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const auto s = static_cast<unsigned>(-binary);
    if (s >= 127) return false;  // below 2^-74: beyond the integers here
    // 2^(binary+52) ≤ magnitude < 2^(binary+53): e is this estimate or the next above it.
    int e = FloorLog10OfTwoTo(binary + 52);
    // The next above when the magnitude has reached its power of ten (near enough: the loop
    // below finds the power of ten again; a wrong guess upwards only falls back).
    if (e >= kLowestPower && e < kHighestPower &&
        magnitude >= kTenTo[static_cast<std::size_t>(e + 1 - kLowestPower)]) {
        ++e;
    }
    for (int attempt = 0; attempt < 2; ++attempt, ++e) {
        const int k = 14 - e;
        if (k < 0 || k > 22) return false;
        const Wide product = Wide{m} * kPowersOfTen[static_cast<std::size_t>(k)];
        Wide q = product >> s;
        if (q >= kPowersOfTen[15]) continue;  // e was one too small
        if (s > 0) {
            const Wide rest = product & ((Wide{1} << s) - 1);
            const Wide half = Wide{1} << (s - 1);
            if (rest > half || (rest == half && (q & 1) != 0)) ++q;
        }
        if (q < kPowersOfTen[14]) return false;  // e guessed one too large: to_chars decides
        int exponent = e;
        if (q == kPowersOfTen[15]) {
            q = kPowersOfTen[14];
            ++exponent;
        }
        digits = static_cast<std::uint64_t>(q);
        exponentOut = exponent;
        return true;
    }
    return false;
}

bool ExactDigits(double magnitude, Decimal15& out) {
    std::uint64_t q = 0;
    if (!ExactInteger(magnitude, q, out.exponent)) return false;
    PutFifteen(q, out.digits.data());
    return true;
}

}  // namespace

Decimal15 ToDecimal15(double x) {
    Decimal15 out;
    if (x == 0.0) {
        out.digits.fill('0');
        return out;
    }
    out.negative = x < 0;
    if (ExactDigits(x < 0 ? -x : x, out)) return out;
    // "d.dddddddddddddde±XX": 1 + 1 + 14 + 1 + 1 + up to 3 = 21 characters (sign excluded).
    char buf[32];
    const double magnitude = x < 0 ? -x : x;
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                   kSignificantDigits - 1);
    out.negative = x < 0;
    out.digits[0] = buf[0];
    std::memcpy(out.digits.data() + 1, buf + 2, kSignificantDigits - 1);
    const char* e = buf + 2 + (kSignificantDigits - 1);  // at 'e'
    const bool negExp = e[1] == '-';
    int exponent = 0;
    for (const char* p = e + 2; p < res.ptr; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    out.exponent = negExp ? -exponent : exponent;
    // The doubles nearest the largest finite one round up, at 15 digits, past it: such a
    // text would not read back. Those few are written with the largest digits that do.
    constexpr std::string_view kLargest = "179769313486231";
    if (out.exponent == 308 && std::string_view(out.digits.data(), kSignificantDigits) > kLargest) {
        std::memcpy(out.digits.data(), kLargest.data(), kSignificantDigits);
    }
    return out;
}

Integer15 ToInteger15(double x) {
    Integer15 out;
    if (x == 0.0) return out;
    out.negative = x < 0;
    if (ExactInteger(x < 0 ? -x : x, out.m, out.exponent)) return out;
    const Decimal15 d = ToDecimal15(x);  // the magnitudes the integers above do not reach
    for (const char c : d.digits) out.m = out.m * 10 + static_cast<std::uint64_t>(c - '0');
    out.exponent = d.exponent;
    return out;
}

}  // namespace calc::detail

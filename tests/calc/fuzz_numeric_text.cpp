// libFuzzer target: ParseNumber on arbitrary bytes under two locales, and the text rules on
// every number it accepts. Aborts on any broken invariant.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/calc_error.h"
#include "calc/numeric_text.h"

namespace {

// Used in place of assert, which a build with NDEBUG would remove.
void Require(bool ok) {
    if (!ok) std::abort();
}

void CheckTextRules(double x, const calc::NumberFormat& f) {
    Require(std::isfinite(x));
    const std::string text = calc::NumberText(x, f);
    const double back = calc::ParseNumber(text, f);
    // The texts are compared, not the numbers: writing x may round it, so back can differ from x,
    // but writing back must give the same text again.
    Require(calc::NumberText(back, f) == text);
    for (int n : {0, 3, 4, 15}) {
        const double r = calc::RoundHalfEven(x, n);
        Require(std::isfinite(r));
        Require(!calc::FormatFixed(x, n, f).empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const calc::NumberFormat point{};
    const calc::NumberFormat comma{",", ".", 3};
    for (const auto* f : {&point, &comma}) {
        try {
            CheckTextRules(calc::ParseNumber(text, *f), *f);
        } catch (const calc::CalcError&) {
        }
    }
    // The same bytes serve again as a raw double, reaching values that text seldom spells. memcpy
    // is used because data may not be aligned for a double, and NaN and infinities are skipped
    // because CheckTextRules demands a finite number.
    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        if (std::isfinite(x)) CheckTextRules(x, point);
    }
    return 0;
}

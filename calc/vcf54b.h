#pragma once

#include <cmath>
#include <string_view>

#include "calc/numeric_text.h"
#include "calc/table_1980.h"

namespace calc {

// Volume correction factor of Table 54B (1980 Petroleum Measurement Tables, generalized
// products): the factor that brings a volume at the observed temperature to 15 °C.
//
// density: at 15 °C in kg/m3. temperature: the observed temperature in °C as text, read
// with ParseNumber(temperature, format). The factor is returned unrounded.
//
// The expansion coefficient alpha comes from the product group holding the density (exact
// double comparisons; each group runs from its own lower bound up to the next group's), by
// its row of kTable54b (calc/table_1980.h): alpha = (K0 / d) / d + K1 / d + A,
// then dt = t - 15 and VCF = exp(((-dt) * alpha) * (1 + (0.8 * dt) * alpha)).
//
// A density the table does not cover (a NaN included) has no factor: CalcError, as for
// a temperature text that is no number. The routine does no range checking of the
// temperature: callers validate it first.
//
// Under the printed tables' rule α is first rounded as PrintedAlpha rounds it.
enum class AlphaRule { Window, Printed };
double VCF54bInterpolerad(double density, std::string_view temperature,
                          const NumberFormat& format = {}, AlphaRule rule = AlphaRule::Window);

// The product group whose density range holds d, by its place in the table's rows. Throws
// CalcError where the table does not cover d.
enum class ProductRange { Gasolines, TransitionZone, JetFuels, FuelOils };
static_assert(kTable54bGroups.size() == 4 && kTable54bGroups[3].name == "fuel oils");
ProductRange ProductRangeOf(double density);

// The printed tables' α: α rounded half away from zero to 7 decimals, the half judged on α
// written to 15 significant digits (as FormatFixed judges it). The published tables were
// computed so.
inline constexpr int kPrintedAlphaDecimals = 7;
double PrintedAlpha(double alpha);

namespace detail {

[[noreturn]] void ThrowUncovered();

inline void CheckCovered(double d) {
    if (!kTable54b.Covers(d)) ThrowUncovered();
}

}  // namespace detail

// The expansion coefficient alone, as the factor uses it, from the row of the group that
// holds the density. Throws CalcError where ProductRangeOf does. The square of the density
// is never formed. (Inline: every factor of a table or a library call runs through here.)
inline double ExpansionCoefficient54b(double d) {
    detail::CheckCovered(d);
    return AlphaOfRow(kTable54b.groups[kTable54b.GroupIndexOf(d)], d);
}

// Those steps one by one, each its own double operation, for an auditor: p = (-dt) * α,
// q = (0.8 * dt) * α, r = 1 + q, s = p * r, VCF = exp(s).
struct FactorSteps {
    double p, q, r, s, vcf;
};
inline FactorSteps VCF54bStepsOfAlpha(double alpha, double dt) {
    FactorSteps f{};
    f.p = (-dt) * alpha;
    f.q = (0.8 * dt) * alpha;
    f.r = 1.0 + f.q;
    f.s = f.p * f.r;
    f.vcf = std::exp(f.s);
    return f;
}

// The factor from α and the temperature's distance from 15 C, dt: the last steps of
// VCF54bInterpolerad, the same double operations. A table of many temperatures for one
// density works α out once.
inline double VCF54bOfAlpha(double alpha, double dt) { return VCF54bStepsOfAlpha(alpha, dt).vcf; }

// VCF54bInterpolerad's every step as it made it, for an auditor: the group, α (and the
// printed rule's α), the temperature as read, dt and the factor's steps. The routine is
// these steps with all but the factor left unread.
struct VCF54bWorking {
    ProductRange group;
    double alpha;      // of the group's row
    double alphaUsed;  // α as the rule takes it
    double temperature;
    double dt;
    FactorSteps factor;
};
// The same from the temperature's number as ParseNumber reads its text: a caller that has
// read it once (to check its range) gives it, and the text is not read twice.
inline VCF54bWorking VCF54bStepsAt(double density, double temperature,
                                   AlphaRule rule = AlphaRule::Window) {
    VCF54bWorking w{};
    detail::CheckCovered(density);
    const std::size_t row = kTable54b.GroupIndexOf(density);
    w.group = static_cast<ProductRange>(row);
    w.alpha = AlphaOfRow(kTable54b.groups[row], density);
    w.alphaUsed = rule == AlphaRule::Printed ? PrintedAlpha(w.alpha) : w.alpha;
    w.temperature = temperature;
    w.dt = w.temperature - 15.0;
    w.factor = VCF54bStepsOfAlpha(w.alphaUsed, w.dt);
    return w;
}
inline VCF54bWorking VCF54bInterpoleradSteps(double density, std::string_view temperature,
                                             const NumberFormat& format = {},
                                             AlphaRule rule = AlphaRule::Window) {
    detail::CheckCovered(density);  // before the text is read, as the routine always did
    return VCF54bStepsAt(density, ParseNumber(temperature, format), rule);
}

// A product group's name as the standard writes it ("fuel oils").
const char* NameOf(ProductRange range);

}  // namespace calc

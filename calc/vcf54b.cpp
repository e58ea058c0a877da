#include "calc/vcf54b.h"

#include <cmath>

#include "calc/calc_error.h"

namespace calc {

void detail::ThrowUncovered() { throw CalcError("density outside Table 54B"); }

using detail::kFuelOilsLow;
using detail::kJetFuelsLow;
using detail::kTransitionLow;

ProductRange ProductRangeOf(double d) {
    detail::CheckCovered(d);
    if (d < kTransitionLow) return ProductRange::Gasolines;
    if (d < kJetFuelsLow) return ProductRange::TransitionZone;
    if (d < kFuelOilsLow) return ProductRange::JetFuels;
    return ProductRange::FuelOils;
}

const char* NameOf(ProductRange range) {
    switch (range) {
        case ProductRange::Gasolines:
            return "gasolines";
        case ProductRange::TransitionZone:
            return "transition zone";
        case ProductRange::JetFuels:
            return "jet fuels";
        case ProductRange::FuelOils:
            return "fuel oils";
    }
    return "";
}

double PrintedAlpha(double alpha) {
    return ParseNumber(FormatFixed(alpha, kPrintedAlphaDecimals));  // alpha > 0: no grouping
}

double VCF54bInterpolerad(double density, std::string_view temperature,
                          const NumberFormat& format) {
    const double alpha = ExpansionCoefficient54b(density);
    return VCF54bOfAlpha(alpha, ParseNumber(temperature, format) - 15.0);
}

}  // namespace calc

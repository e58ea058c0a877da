#include "calc/vcf54b.h"

#include <cmath>

#include "calc/calc_error.h"

namespace calc {

namespace {

// Group bounds in kg/m3: each group starts at its lower bound and ends below the next one's.
constexpr double kTransitionLow = 770.8;
constexpr double kJetFuelsLow = 787.5;
constexpr double kFuelOilsLow = 838.5;

// Written so that a NaN fails too.
inline void CheckCovered(double d) {
    if (!(d >= kLowestDensity && d <= kHighestDensity)) {
        throw CalcError("density outside Table 54B");
    }
}

}  // namespace

ProductRange ProductRangeOf(double d) {
    CheckCovered(d);
    if (d < kTransitionLow) return ProductRange::Gasolines;
    if (d < kJetFuelsLow) return ProductRange::TransitionZone;
    if (d < kFuelOilsLow) return ProductRange::JetFuels;
    return ProductRange::FuelOils;
}

namespace {

// Each step is its own double operation, in the standard's order: the square of the
// density is never formed. The tests mirror ProductRangeOf (kept apart from this hot
// path, where a second dispatch would cost a mispredicted jump).
inline double Alpha(double d) {
    CheckCovered(d);
    if (d < kTransitionLow) {
        const double a = 346.4228 / d;
        const double b = a / d;
        const double c = 0.4388 / d;
        return b + c;
    }
    if (d < kJetFuelsLow) {
        const double a = 2680.3206 / d;
        const double b = a / d;
        return b - 0.00336312;
    }
    if (d < kFuelOilsLow) {
        const double a = 594.5418 / d;
        return a / d;
    }
    const double a = 186.9696 / d;
    const double b = a / d;
    const double c = 0.4862 / d;
    return b + c;
}

}  // namespace

double ExpansionCoefficient54b(double density) { return Alpha(density); }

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

double VCF54bOfAlpha(double alpha, double dt) { return VCF54bStepsOfAlpha(alpha, dt).vcf; }

double VCF54bInterpolerad(double density, std::string_view temperature,
                          const NumberFormat& format) {
    const double alpha = Alpha(density);
    return VCF54bOfAlpha(alpha, ParseNumber(temperature, format) - 15.0);
}

}  // namespace calc

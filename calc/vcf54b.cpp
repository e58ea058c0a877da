#include "calc/vcf54b.h"

#include <cmath>

namespace calc {

namespace {

// Range bounds in kg/m3, both ends included.
constexpr double kGasolinesLow = 654.0, kGasolinesHigh = 770.7;
constexpr double kTransitionLow = 770.8, kTransitionHigh = 787.4;
constexpr double kJetFuelsLow = 787.5, kJetFuelsHigh = 838.4;
constexpr double kFuelOilsLow = 838.5, kFuelOilsHigh = 1074.9;

}  // namespace

ProductRange ProductRangeOf(double d) {
    if (d <= kGasolinesHigh && d >= kGasolinesLow) return ProductRange::Gasolines;
    if (d <= kTransitionHigh && d >= kTransitionLow) return ProductRange::TransitionZone;
    if (d <= kJetFuelsHigh && d >= kJetFuelsLow) return ProductRange::JetFuels;
    if (d <= kFuelOilsHigh && d >= kFuelOilsLow) return ProductRange::FuelOils;
    return ProductRange::None;
}

namespace {

// Each step is its own double operation, in the standard's order: the square of the
// density is never formed. The tests mirror ProductRangeOf (kept apart from this hot
// path, where a second dispatch would cost a mispredicted jump).
inline double Alpha(double d) {
    if (d <= kGasolinesHigh && d >= kGasolinesLow) {
        const double a = 346.4228 / d;
        const double b = a / d;
        const double c = 0.4388 / d;
        return b + c;
    }
    if (d <= kTransitionHigh && d >= kTransitionLow) {
        const double a = 2680.3206 / d;
        const double b = a / d;
        return b - 0.00336312;
    }
    if (d <= kJetFuelsHigh && d >= kJetFuelsLow) {
        const double a = 594.5418 / d;
        return a / d;
    }
    if (d <= kFuelOilsHigh && d >= kFuelOilsLow) {
        const double a = 186.9696 / d;
        const double b = a / d;
        const double c = 0.4862 / d;
        return b + c;
    }
    return 0.0;  // in no range
}

}  // namespace

double ExpansionCoefficient54b(double density) { return Alpha(density); }

double VCF54bInterpolerad(double density, std::string_view temperature,
                          const NumberFormat& format) {
    const double alpha = Alpha(density);
    const double dt = ParseNumber(temperature, format) - 15.0;
    const double p = (-dt) * alpha;
    const double q = (0.8 * dt) * alpha;
    const double r = 1.0 + q;
    const double s = p * r;
    return std::exp(s);
}

}  // namespace calc

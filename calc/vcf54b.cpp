#include "calc/vcf54b.h"

#include <cmath>

namespace calc {

ProductRange ProductRangeOf(double d) {
    if (d <= 770.7 && d >= 654.0) return ProductRange::Gasolines;
    if (d <= 787.4 && d >= 770.8) return ProductRange::TransitionZone;
    if (d <= 838.4 && d >= 787.5) return ProductRange::JetFuels;
    if (d <= 1074.9 && d >= 838.5) return ProductRange::FuelOils;
    return ProductRange::None;
}

double ExpansionCoefficient54b(double d) {
    // Each step is its own double operation, in the standard's order: the square of the
    // density is never formed.
    switch (ProductRangeOf(d)) {
        case ProductRange::Gasolines: {
            const double a = 346.4228 / d;
            const double b = a / d;
            const double c = 0.4388 / d;
            return b + c;
        }
        case ProductRange::TransitionZone: {
            const double a = 2680.3206 / d;
            const double b = a / d;
            return b - 0.00336312;
        }
        case ProductRange::JetFuels: {
            const double a = 594.5418 / d;
            return a / d;
        }
        case ProductRange::FuelOils: {
            const double a = 186.9696 / d;
            const double b = a / d;
            const double c = 0.4862 / d;
            return b + c;
        }
        case ProductRange::None:
            break;
    }
    return 0.0;
}

double VCF54bInterpolerad(double density, std::string_view temperature,
                          const NumberFormat& format) {
    const double alpha = ExpansionCoefficient54b(density);
    const double dt = ParseNumber(temperature, format) - 15.0;
    const double p = (-dt) * alpha;
    const double q = (0.8 * dt) * alpha;
    const double r = 1.0 + q;
    const double s = p * r;
    return std::exp(s);
}

}  // namespace calc

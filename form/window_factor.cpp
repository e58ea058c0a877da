#include "form/window_factor.h"

#include "calc/checked_arithmetic.h"
#include "calc/vcf54b.h"

namespace form {

double WindowAlpha(double densityKgPerLitre, AlphaRule rule) {
    const double alpha = calc::ExpansionCoefficient54b(calc::Multiply(densityKgPerLitre, 1000));
    return rule == AlphaRule::Printed ? calc::PrintedAlpha(alpha) : alpha;
}

double WindowFactor(double alpha, double temperature) {
    return calc::VCF54bOfAlpha(alpha, temperature - 15.0);
}

double WindowFactor(std::string_view density, std::string_view temperature,
                    const calc::NumberFormat& format, AlphaRule rule) {
    return WindowFactor(WindowAlpha(calc::ParseNumber(density, format), rule),
                        calc::ParseNumber(temperature, format));
}

}  // namespace form

#include "form/window_factor.h"

#include "calc/checked_arithmetic.h"
#include "calc/vcf54b.h"

namespace form {

double WindowAlpha(double densityKgPerLitre) {
    return calc::ExpansionCoefficient54b(calc::Multiply(densityKgPerLitre, 1000));
}

double WindowFactor(double alpha, double temperature) {
    return calc::VCF54bOfAlpha(alpha, temperature - 15.0);
}

double WindowFactor(std::string_view density, std::string_view temperature,
                    const calc::NumberFormat& format) {
    return WindowFactor(WindowAlpha(calc::ParseNumber(density, format)),
                        calc::ParseNumber(temperature, format));
}

}  // namespace form

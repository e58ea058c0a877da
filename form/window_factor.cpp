#include "form/window_factor.h"

#include "calc/checked_arithmetic.h"

namespace form {

double WindowAlpha(double densityKgPerLitre, AlphaRule rule) {
    return AlphaOf(calc::Multiply(densityKgPerLitre, 1000), rule);
}

double WindowFactor(std::string_view density, std::string_view temperature,
                    const calc::NumberFormat& format, AlphaRule rule) {
    return WindowFactor(WindowAlpha(calc::ParseNumber(density, format), rule),
                        calc::ParseNumber(temperature, format));
}

}  // namespace form

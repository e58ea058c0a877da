#pragma once

// The window's volume correction factor, as step 9 of its calculation works it out: the
// working density (kg/l) times 1000 gives α, and α with the temperature read in step 7 the
// factor, unrounded. Every caller that must give the window's factor bit for bit (the
// commands, the command line's table, the library) takes it from here.

#include <string_view>

#include "calc/numeric_text.h"
#include "calc/vcf54b.h"

namespace form {

// Which α the factor takes: the window's, unrounded; or the printed tables', rounded to 7
// decimals (calc::PrintedAlpha), with the temperature allowed from -40 °C. The window itself
// always takes the first.
using calc::AlphaRule;

// α of a density in kg/m3 under a rule. Throws CalcError outside the table.
inline double AlphaOf(double densityKgPerM3, AlphaRule rule) {
    const double alpha = calc::ExpansionCoefficient54b(densityKgPerM3);
    return rule == AlphaRule::Printed ? calc::PrintedAlpha(alpha) : alpha;
}

// α of a working density in kg/l. Throws CalcError outside the table (message 7's case).
double WindowAlpha(double densityKgPerLitre, AlphaRule rule = AlphaRule::Window);

// The factor of α at a temperature in °C (VCF54bInterpolerad's own steps).
inline double WindowFactor(double alpha, double temperature) {
    return calc::VCF54bOfAlpha(alpha, temperature - 15.0);
}

// The factor from the density's and the temperature's texts as the window reads them, for
// the Vacuum basis, where the working density is the density's text. Throws CalcError for
// a text that is no number or a density outside the table.
double WindowFactor(std::string_view density, std::string_view temperature,
                    const calc::NumberFormat& format, AlphaRule rule = AlphaRule::Window);

}  // namespace form

#pragma once

#include <string_view>

#include "calc/numeric_text.h"

namespace calc {

// Volume correction factor of Table 54B (1980 Petroleum Measurement Tables, generalized
// products): the factor that brings a volume at the observed temperature to 15 °C.
//
// density: at 15 °C in kg/m3. temperature: the observed temperature in °C as text, read
// with ParseNumber(temperature, format). The factor is returned unrounded.
//
// The expansion coefficient alpha comes from the first range holding the density (both
// ends included, exact double comparisons):
//   gasolines        654    .. 770.7   alpha = (346.4228 / d) / d + 0.4388 / d
//   transition zone  770.8  .. 787.4   alpha = (2680.3206 / d) / d - 0.00336312
//   jet fuels        787.5  .. 838.4   alpha = (594.5418 / d) / d
//   fuel oils        838.5  .. 1074.9  alpha = (186.9696 / d) / d + 0.4862 / d
// then dt = t - 15 and VCF = exp(((-dt) * alpha) * (1 + (0.8 * dt) * alpha)).
//
// A density in no range (below 654, above 1074.9, or in the gaps between 770.7 and 770.8,
// 787.4 and 787.5, 838.4 and 838.5) gives alpha = 0 and so a factor of exactly 1, whatever
// the temperature; the temperature text is still read and may still throw CalcError.
//
// The routine does no range checking of the temperature: callers validate it first.
double VCF54bInterpolerad(double density, std::string_view temperature,
                          const NumberFormat& format = {});

// The product group whose density range holds d; None for the gaps and the outside.
enum class ProductRange { Gasolines, TransitionZone, JetFuels, FuelOils, None };
ProductRange ProductRangeOf(double density);

// The expansion coefficient alone, as the factor uses it (0 for ProductRange::None).
double ExpansionCoefficient54b(double density);

}  // namespace calc

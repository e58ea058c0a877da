#pragma once

// The window's input limits, which the calculation checks (steps 7 and 8) and the lists and
// the command line's table keep to. Its messages and tooltips say them in their own words.

#include <string_view>

#include "calc/vcf54b.h"

namespace form {

inline constexpr double kLowestTemperature = -18;         // °C
inline constexpr double kLowestPrintedTemperature = -40;  // °C, the printed tables' rule
inline constexpr double kHighestTemperature = 95;         // °C
// kg/l: the table's ends (the same doubles as the literals 0.650 and 1.075)
inline constexpr double kLowestDensity = calc::kLowestDensity / 1000;
inline constexpr double kHighestDensity = calc::kHighestDensity / 1000;
static_assert(kLowestDensity == 0.650 && kHighestDensity == 1.075);

// The correction (kg/l) Combo3 holds as the window opens, written with a point: the window
// writes it with the locale's separator, and a calculation given no correction takes it.
inline constexpr std::string_view kOpeningCorrection = "0.001";

}  // namespace form

#pragma once

// The window's input limits, which the calculation checks (steps 7 and 8) and the lists and
// the command line's table keep to. Its messages and tooltips say them in their own words.

#include <string_view>

#include "calc/vcf54b.h"

namespace form {

inline constexpr double kLowestTemperature = -18;         // °C
inline constexpr double kLowestPrintedTemperature = -40;  // °C, the printed tables' rule
inline constexpr double kHighestTemperature = 95;         // °C
// kg/l: the ends of the window's table (each the double of its kg/l literal: 650 / 1000 is
// the double nearest 0.650, the division being correctly rounded)
inline constexpr const calc::Table1980& kTable = calc::kTable54b;
inline constexpr double kLowestDensity = kTable.lowestDensity / 1000;
inline constexpr double kHighestDensity = kTable.highestDensity / 1000;
// The range in the words of the window's lists and messages: "0.650 to 1.075".
inline constexpr calc::ShortText<> kDensityRangeText =
    calc::DensityRangeText(kTable, calc::DensityUnit::KgPerLitre, 3);

// The correction (kg/l) Combo3 holds as the window opens, written with a point: the window
// writes it with the locale's separator, and a calculation given no correction takes it.
inline constexpr std::string_view kOpeningCorrection = "0.001";

}  // namespace form

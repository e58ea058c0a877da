#pragma once

// The three fixed lists the combo boxes offer. Each entry is built from a whole number of
// steps, so no entry carries binary noise, and is written with the locale's decimal
// separator (the same digits as under a point locale).

#include <string>
#include <vector>

#include "calc/numeric_text.h"

namespace window {

std::vector<std::string> TemperatureList(const calc::NumberFormat& format);  // Combo2
std::vector<std::string> DensityList(const calc::NumberFormat& format);      // Combo1
std::vector<std::string> CorrectionList(const calc::NumberFormat& format);   // Combo3
std::string InitialCorrection(const calc::NumberFormat& format);             // "0.001"

}  // namespace window

#pragma once

// The three fixed lists the combo boxes offer. Entry k is first + k steps, written from whole
// numbers so that no entry carries binary noise, with the locale's decimal separator (the
// same digits as under a point locale).

#include <string>

#include "calc/numeric_text.h"

namespace form {

struct StepList {
    long first;  // in units of the last decimal place
    int count;
    int decimals;  // digits after the separator, trailing zeros included
};

inline constexpr StepList kTemperatureList{-180, 1131, 1};  // Combo2: -18.0 .. 95.0
inline constexpr StepList kDensityList{7000, 3750, 4};      // Combo1: 0.7000 .. 1.0749
inline constexpr StepList kCorrectionList{70, 41, 5};       // Combo3: 0.00070 .. 0.00110

std::string EntryText(const StepList& list, int k, const calc::NumberFormat& format);

}  // namespace form

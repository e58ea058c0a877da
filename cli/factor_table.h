#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "calc/numeric_text.h"
#include "form/limits.h"
#include "form/window_factor.h"

namespace cli {

// FROM:TO:STEP on a fixed decimal grid, in units of its last decimal place.
struct GridRange {
    std::int64_t from;
    std::int64_t to;
    std::int64_t step;
};

// Reads "FROM:TO:STEP" with "." as the decimal separator; each number on the grid of
// `decimals` places and within [min, max] (in units), FROM <= TO, STEP > 0. Throws
// std::invalid_argument with a message that names `what`.
GridRange ParseGridRange(std::string_view text, int decimals, std::int64_t min, std::int64_t max,
                         std::string_view what);

inline constexpr int kDensityDecimals = 4;      // kg/l as the density list writes it
inline constexpr int kTemperatureDecimals = 1;  // °C as the temperature list writes it
// The window's limits in those units (0.6500 .. 1.0750 and -18.0 .. 95.0 are 6500 .. 10750 and
// -180 .. 950).
inline constexpr std::int64_t kDensityMin =
    static_cast<std::int64_t>(form::kLowestDensity * 1e4 + 0.5);
inline constexpr std::int64_t kDensityMax =
    static_cast<std::int64_t>(form::kHighestDensity * 1e4 + 0.5);
inline constexpr std::int64_t kTemperatureMin =
    static_cast<std::int64_t>(form::kLowestTemperature * 10);
inline constexpr std::int64_t kTemperatureMax =
    static_cast<std::int64_t>(form::kHighestTemperature * 10);
inline constexpr std::int64_t kPrintedTemperatureMin =
    static_cast<std::int64_t>(form::kLowestPrintedTemperature * 10);

// The table verb's first lines of help, the limits in them: "densities (kg/l, 0.6500 to
// 1.0750, 4 decimals) as rows, temperatures (C, -18.0 to 95.0, 1 decimal) as columns".
inline constexpr auto kTableLimitsHelp = [] {
    calc::ShortText<256> text;
    text += "  table   the factor table as CSV: densities (kg/l, ";
    text += calc::DensityRangeText(form::kTable, calc::DensityUnit::KgPerLitre, kDensityDecimals)
                .view();
    text += ", 4 decimals)\n          as rows, temperatures (C, ";
    text.AppendFixed(kTemperatureMin, kTemperatureDecimals);
    text += " to ";
    text.AppendFixed(kTemperatureMax, kTemperatureDecimals);
    text += ", 1 decimal) as columns; the\n";
    return text;
}();

// The factor table as CSV: a header "density" and the temperatures, then a row per density.
// Each density and temperature is written as the window's list writes it and the factor
// computed from those texts by the window's own calculation; shown with `decimals` places
// (4, half away from zero, as the window shows it, up to 15).
void RunTable(const GridRange& density, const GridRange& temperature, int decimals,
              const calc::NumberFormat& format, std::ostream& out,
              form::AlphaRule rule = form::AlphaRule::Window);

}  // namespace cli

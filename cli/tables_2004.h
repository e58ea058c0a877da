#pragma once

// The 2004 edition's tables as the command line writes them (calc/api2004_tables.h).

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/api2004_tables.h"
#include "calc/numeric_text.h"

namespace cli {

// The cell as the table prints it, under the format's decimal separator.
std::string CellText(double value, int decimals, const calc::NumberFormat& format = {});

// FROM:TO:STEP, FROM = TO for one value: the values in order, each the decimal the texts make
// it (as many decimals as the most any of the three has).
struct Axis {
    std::vector<double> values;
    int decimals = 0;
};
Axis ParseAxis(std::string_view text, std::string_view what, const calc::NumberFormat& format = {});

// The most cells a table may have: as many as the largest 1980 table (4,251 densities by
// 1,131 temperatures).
inline constexpr std::size_t kMostTableCells = 4251 * 1131;

// The values an axis may take, and how its message writes them.
struct AxisRange {
    double low, high;
    std::string text;
};
AxisRange TemperatureRange(const calc::api2004::Table& table);
// The rows' range where the rows are at the base (6, 24, 54, 60; alpha for C); nothing for
// observed rows, whose density at 60 F decides.
std::optional<AxisRange> RowRange(const calc::api2004::Table& table);

// The table as CSV: a header with the axis's name and the temperatures, a row per value.
void RunTable2004(const calc::api2004::Table& table, const Axis& rows, const Axis& temperatures,
                  std::ostream& out, const calc::NumberFormat& format = {});

}  // namespace cli

#pragma once

// The 2004 edition's tables as the command line writes them (calc/api2004_tables.h).

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/api2004_tables.h"

namespace cli {

// The cell as the table prints it.
std::string CellText(double value, int decimals);

// FROM:TO:STEP, FROM = TO for one value: the values in order, each the decimal the texts make
// it (as many decimals as the most any of the three has).
struct Axis {
    std::vector<double> values;
    int decimals = 0;
};
Axis ParseAxis(std::string_view text, std::string_view what);

// The table as CSV: a header with the axis's name and the temperatures, a row per value.
void RunTable2004(const calc::api2004::Table& table, const Axis& rows, const Axis& temperatures,
                  std::ostream& out);

}  // namespace cli

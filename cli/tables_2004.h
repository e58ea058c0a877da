#pragma once

// The 2004 edition's tables (API MPMS Chapter 11.1-2004) by their numbers and commodity
// letters, as the standard prints its sample tables: 5, 6, 23, 24 in °F; 53, 54, 59, 60 in °C.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/api2004.h"

namespace cli {

struct Table2004 {
    int number;  // 5, 6, 23, 24, 53, 54, 59 or 60
    calc::api2004::Commodity commodity;
    std::string_view axis;  // the option naming its rows: api, relative-density, ...
    int decimals;           // of a cell as printed
};

// "54B", "6C", ...; nothing for a table the standard does not have.
std::optional<Table2004> Table2004Named(std::string_view name);

// One cell, rounded as printed; nothing where the procedure refuses the inputs.
std::optional<double> Cell2004(const Table2004& table, double x, double t);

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
void RunTable2004(const Table2004& table, const Axis& rows, const Axis& temperatures,
                  std::ostream& out);

}  // namespace cli

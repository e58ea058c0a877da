#pragma once

// The 2004 edition by its tables and by ticket: the sample tables' numbers and commodity
// letters (5, 6, 23, 24 in °F; 53, 54, 59, 60 in °C), a cell as the standard prints it, and
// the factor to a base (60 °F, 15 °C or 20 °C) and its inverse, the density at the base.

#include <optional>
#include <string_view>

#include "calc/api2004.h"

namespace calc::api2004 {

struct Table {
    int number;  // 5, 6, 23, 24, 53, 54, 59 or 60
    Commodity commodity;
    std::string_view axis;  // what its rows are: api, relative-density, density or alpha
    int decimals;           // of a cell as printed
};

// "54B", "6C", ...; nothing for a table the standard does not have.
std::optional<Table> TableNamed(std::string_view name);

// A row of a table: what its cells share, found once for them all (the density at 60 F of
// a density at a metric base, and its CTL at the base).
class TableRow {
  public:
    TableRow(const Table& table, double x);
    // One cell, rounded as printed, or why the procedure refuses its inputs.
    Fault CellOf(double t, double& cell) const;

  private:
    Fault Unrounded(double t, double& value) const;

    Table table_;
    double x_;
    Found atBase_;  // tables 54 and 60 of A, B and D: the row's density at 60 F
};

// One cell, rounded as printed, or why the procedure refuses its inputs.
Fault CellOf(const Table& table, double x, double t, double& cell);
// The same, nothing where it is refused.
std::optional<double> Cell(const Table& table, double x, double t);

// The bases: 60 (°F, temperatures in °F), 15 or 20 (°C, temperatures in °C).
bool IsBase(int base);
// A base's temperature in °F: 60, 59 (15 °C) or 68 (20 °C).
inline double BaseFahrenheit(int base) { return base == 60 ? 60.0 : FahrenheitOf(base); }

// CTPL from a temperature and gauge pressure (psig) to the base, for a density at the base
// (kg/m3); unrounded. C takes α60 (per °F).
Fault FactorToBase(Commodity c, int base, double densityAtBase, double temperature,
                   double pressurePsig, double alpha60, double& ctpl);
// The same from the density at 60 °F found from one at a metric base (its steps at the base),
// the temperature in °F.
Fault FactorFromRho60(Commodity c, const Found& atBase, double tF, double pressurePsig,
                      double alpha60, double& ctpl);
// The inverse: the density at the base of one observed at the temperature and pressure.
Fault DensityAtBase(Commodity c, int base, double observed, double temperature, double pressurePsig,
                    double alpha60, double& densityAtBase);

}  // namespace calc::api2004

/*
 * Works out single cells of the standard's tables, and the factors to a base and densities at a
 * base behind them. A name such as "54B" becomes a Table, a TableRow holds the row's value x, and
 * its CellOf computes the column t, rounding last. For A, B and D the way leads through the
 * density at 60 °F, and a factor to 15 or 20 °C is a ratio of two CTLs from 60 °F. Refusals come
 * back as a Fault, to be tested before the output argument is read.
 */
#include "calc/api2004_tables.h"

#include <charconv>
#include <cmath>

namespace calc::api2004 {
namespace {

// CTL from 60 °F to tF of a C product (α60 per °F): no density enters it (ρ* goes only
// into Fp, which no pressure takes here).
Fault CtlOfAlpha(double alpha60, double tF, double& ctl) {
    if (const Fault f = CheckState(Commodity::C, tF, 0.0, alpha60); f != Fault::None) return f;
    ctl = StepsAt(Commodity::C, kHighestDensity, tF, 0.0, alpha60).ctl;
    return Fault::None;
}

bool MetricFactorRow(const Table& table) {
    return (table.number == 54 || table.number == 60) && table.commodity != Commodity::C;
}

// Meaningful only for 53, 54, 59 and 60: any other number also yields 20.
int MetricBaseOf(const Table& table) { return table.number == 54 || table.number == 53 ? 15 : 20; }

}  // namespace

std::optional<Table> TableNamed(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    const auto commodity = CommodityNamed(name.substr(name.size() - 1));
    int number = 0;
    const std::string_view digits = name.substr(0, name.size() - 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The digits must be used up to the letter, so "5x4B" is refused although from_chars reads a 5
    // from it.
    if (!commodity || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    const bool c = *commodity == Commodity::C;
    switch (number) {
        case 5:
        case 23:
        case 53:
        case 59:  // from an observed value: no C tables
            if (c) return std::nullopt;
            break;
        case 6:
        case 24:
        case 54:
        case 60:
            break;
        default:
            return std::nullopt;
    }
    Table t{number, *commodity, "", 5};
    if (number == 5 || number == 6) t.axis = "api";
    if (number == 23 || number == 24) t.axis = "relative-density";
    if (number >= 53) t.axis = "density";
    // Must follow the axes set by number, since it replaces them: 6C, 24C, 54C and 60C have rows
    // of α60.
    if (c) t.axis = "alpha";
    if (number == 5 || number == 53 || number == 59) t.decimals = 1;
    if (number == 23) t.decimals = 4;
    return t;
}

TableRow::TableRow(const Table& table, double x) : table_(table), x_(x) {
    if (MetricFactorRow(table)) {
        // x is taken as a density observed at the base itself, 59 or 68 °F and 0 gauge. A fault
        // found here stays in atBase_ until a cell is asked for.
        atBase_ =
            Rho60OfObserved(table.commodity, x, BaseFahrenheit(MetricBaseOf(table)), 0.0, 0.0);
    }
}

// A cell before rounding: the tables in °F (5 to 24) take the 60 °F base, those in °C (53
// to 60) 15 or 20 °C, each at 0 gauge.
Fault TableRow::Unrounded(double t, double& value) const {
    const Commodity c = table_.commodity;
    const double x = x_;
    switch (table_.number) {
        case 5:
        case 23: {
            const bool api = table_.number == 5;
            double rho60 = 0;
            const Fault f = DensityAtBase(c, 60, api ? DensityOfApi(x) : DensityOfRelative(x), t,
                                          0.0, 0.0, rho60);
            value = api ? ApiOfDensity(rho60) : RelativeOfDensity(rho60);
            return f;
        }
        case 6:
        case 24:
            if (c == Commodity::C) return CtlOfAlpha(x, t, value);
            return FactorToBase(c, 60, table_.number == 6 ? DensityOfApi(x) : DensityOfRelative(x),
                                t, 0.0, 0.0, value);
        case 53:
        case 59:
            return DensityAtBase(c, MetricBaseOf(table_), x, t, 0.0, 0.0, value);
        case 54:
        case 60: {
            if (c != Commodity::C) {  // FactorToBase with the row's density at 60 F
                return FactorFromRho60(c, atBase_, FahrenheitOf(t), 0.0, 0.0, value);
            }
            double at = 0, atBase = 0;  // α per °C
            // A degree Celsius spans 1.8 °F, so 0.0009 per °C becomes 0.0005 per °F.
            if (const Fault f = CtlOfAlpha(x / 1.8, FahrenheitOf(t), at); f != Fault::None) {
                return f;
            }
            // The result is not tested: the same α60 has just been accepted at t, and 59 or 68 °F
            // lies within the temperature range. Dividing by this CTL moves the reference from 60
            // °F to the base, so the cell is 1 at the base temperature.
            CtlOfAlpha(x / 1.8, BaseFahrenheit(MetricBaseOf(table_)), atBase);
            value = at / atBase;
            return Fault::None;
        }
        default:
            return Fault::Density;
    }
}

Fault TableRow::CellOf(double t, double& cell) const {
    double value = 0;
    // On a fault value may be meaningless: tables 5 and 23 convert a rho60 that is still 0.
    if (const Fault f = Unrounded(t, value); f != Fault::None) return f;
    cell = Rounded(value, std::pow(10.0, -table_.decimals));
    return Fault::None;
}

// Builds the row anew for one cell, so a loop over t does better to keep a TableRow: 54 and 60
// search for the density at 60 °F in its constructor.
Fault CellOf(const Table& table, double x, double t, double& cell) {
    return TableRow(table, x).CellOf(t, cell);
}

std::optional<double> Cell(const Table& table, double x, double t) {
    double cell = 0;
    if (CellOf(table, x, t, cell) != Fault::None) return std::nullopt;
    return cell;
}

bool IsBase(int base) { return base == 60 || base == 15 || base == 20; }

Fault FactorToBase(Commodity c, int base, double densityAtBase, double temperature,
                   double pressurePsig, double alpha60, double& ctpl) {
    if (!IsBase(base)) return Fault::Density;
    if (base == 60) {
        if (const Fault f = CheckInputs(c, densityAtBase, temperature, pressurePsig, alpha60);
            f != Fault::None) {
            return f;
        }
        ctpl = StepsAt(c, densityAtBase, temperature, pressurePsig, alpha60).ctpl;
        return Fault::None;
    }
    // The pressure is 0 here whatever pressurePsig is, because the density given belongs to the
    // base; the real pressure enters in the next step.
    const Found rho60 = Rho60OfObserved(c, densityAtBase, BaseFahrenheit(base), 0.0, alpha60);
    return FactorFromRho60(c, rho60, FahrenheitOf(temperature), pressurePsig, alpha60, ctpl);
}

Fault FactorFromRho60(Commodity c, const Found& atBase, double tF, double pressurePsig,
                      double alpha60, double& ctpl) {
    // The state is checked first, so a bad temperature or pressure is reported ahead of a fault of
    // the row's density.
    if (const Fault f = CheckState(c, tF, pressurePsig, alpha60); f != Fault::None) return f;
    if (atBase.fault != Fault::None) return atBase.fault;
    const Steps at = StepsAt(c, atBase.rho60, tF, pressurePsig, alpha60);
    // With CTL 0.98 at tF and 1.0005 at the base, the thermal part is 0.98 / 1.0005 = 0.97951. CPL
    // is not divided, as the base is at 0 gauge.
    ctpl = at.ctl / atBase.at.ctl * at.cpl;
    return Fault::None;
}

Fault DensityAtBase(Commodity c, int base, double observed, double temperature, double pressurePsig,
                    double alpha60, double& densityAtBase) {
    if (!IsBase(base)) return Fault::Density;
    const double tF = base == 60 ? temperature : FahrenheitOf(temperature);
    const Found f = Rho60OfObserved(c, observed, tF, pressurePsig, alpha60);
    if (f.fault != Fault::None) return f.fault;
    // A metric base needs a second step from 60 °F: 850 kg/m3 with a CTL of 1.0004 at 59 °F gives
    // 850.34 at 15 °C.
    densityAtBase = base == 60
                        ? f.rho60
                        : f.rho60 * StepsAt(c, f.rho60, BaseFahrenheit(base), 0.0, alpha60).ctl;
    return Fault::None;
}

}  // namespace calc::api2004

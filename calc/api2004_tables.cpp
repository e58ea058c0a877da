#include "calc/api2004_tables.h"

#include <charconv>
#include <cmath>

namespace calc::api2004 {
namespace {

constexpr double kBase15F = 59.0;  // 15 °C
constexpr double kBase20F = 68.0;  // 20 °C

bool Refused(Fault fault) { return fault != Fault::None; }

// CTL from 60 °F to tF of a C product (α60 per °F): no density enters it.
std::optional<double> CtlOfAlpha(double alpha60, double tF) {
    if (Refused(CheckInputs(Commodity::C, kHighestDensity, tF, 0.0, alpha60))) {
        return std::nullopt;
    }
    return StepsAt(Commodity::C, kHighestDensity, tF, 0.0, alpha60).ctl;
}

std::optional<double> CtlAt60(Commodity c, double rho60, double tF) {
    if (Refused(CheckInputs(c, rho60, tF, 0.0, 0.0))) return std::nullopt;
    return StepsAt(c, rho60, tF, 0.0).ctl;
}

std::optional<double> Rho60Of(Commodity c, double observed, double tF) {
    const Found f = Rho60OfObserved(c, observed, tF, 0.0);
    if (Refused(f.fault)) return std::nullopt;
    return f.rho60;
}

// The factor from tF to a metric base at the same density at 60 °F.
std::optional<double> CtlToBase(Commodity c, double rhoBase, double tF, double baseF) {
    const std::optional<double> rho60 = Rho60Of(c, rhoBase, baseF);
    if (!rho60) return std::nullopt;
    const std::optional<double> at = CtlAt60(c, *rho60, tF);
    if (!at) return std::nullopt;
    return *at / StepsAt(c, *rho60, baseF, 0.0).ctl;
}

std::optional<double> Unrounded(const Table& table, double x, double t) {
    const Commodity c = table.commodity;
    const double celsiusF = FahrenheitOf(t);
    switch (table.number) {
        case 5:
            if (const auto rho60 = Rho60Of(c, DensityOfApi(x), t)) {
                return ApiOfDensity(*rho60);
            }
            return std::nullopt;
        case 6:
            return c == Commodity::C ? CtlOfAlpha(x, t) : CtlAt60(c, DensityOfApi(x), t);
        case 23:
            if (const auto rho60 = Rho60Of(c, DensityOfRelative(x), t)) {
                return RelativeOfDensity(*rho60);
            }
            return std::nullopt;
        case 24:
            return c == Commodity::C ? CtlOfAlpha(x, t) : CtlAt60(c, DensityOfRelative(x), t);
        case 53:
        case 59: {
            const double baseF = table.number == 53 ? kBase15F : kBase20F;
            const auto rho60 = Rho60Of(c, x, celsiusF);
            if (!rho60) return std::nullopt;
            return *rho60 * StepsAt(c, *rho60, baseF, 0.0).ctl;
        }
        case 54:
        case 60: {
            const double baseF = table.number == 54 ? kBase15F : kBase20F;
            if (c == Commodity::C) {  // α per °C
                const auto at = CtlOfAlpha(x / 1.8, celsiusF);
                if (!at) return std::nullopt;
                return *at / *CtlOfAlpha(x / 1.8, baseF);
            }
            return CtlToBase(c, x, celsiusF, baseF);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<Table> TableNamed(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    const auto commodity = CommodityNamed(name.substr(name.size() - 1));
    int number = 0;
    const std::string_view digits = name.substr(0, name.size() - 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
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
    if (c) t.axis = "alpha";
    if (number == 5 || number == 53 || number == 59) t.decimals = 1;
    if (number == 23) t.decimals = 4;
    return t;
}

std::optional<double> Cell(const Table& table, double x, double t) {
    const std::optional<double> value = Unrounded(table, x, t);
    if (!value) return std::nullopt;
    return Rounded(*value, std::pow(10.0, -table.decimals));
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
    const double baseF = base == 15 ? kBase15F : kBase20F;
    const double tF = FahrenheitOf(temperature);
    if (const Fault f = CheckInputs(c, kHighestDensity, tF, pressurePsig, alpha60);
        f != Fault::None) {
        return f;
    }
    const Found rho60 = Rho60OfObserved(c, densityAtBase, baseF, 0.0, alpha60);
    if (rho60.fault != Fault::None) return rho60.fault;
    const Steps at = StepsAt(c, rho60.rho60, tF, pressurePsig, alpha60);
    ctpl = at.ctl / rho60.at.ctl * at.cpl;
    return Fault::None;
}

Fault DensityAtBase(Commodity c, int base, double observed, double temperature, double pressurePsig,
                    double alpha60, double& densityAtBase) {
    if (!IsBase(base)) return Fault::Density;
    const double tF = base == 60 ? temperature : FahrenheitOf(temperature);
    const Found f = Rho60OfObserved(c, observed, tF, pressurePsig, alpha60);
    if (f.fault != Fault::None) return f.fault;
    densityAtBase =
        base == 60
            ? f.rho60
            : f.rho60 * StepsAt(c, f.rho60, base == 15 ? kBase15F : kBase20F, 0.0, alpha60).ctl;
    return Fault::None;
}

}  // namespace calc::api2004

#pragma once

// The 2004 edition's procedure (API MPMS Chapter 11.1-2004), beside Table 54B of 1980: the
// volume correction for temperature and pressure of crude oils (A), refined products (B),
// special applications (C, α60 given) and lubricating oils (D), at 60 °F and at the metric
// bases 15 °C and 20 °C. Temperatures are ITS-90 as measured today; the procedure turns them
// to IPTS-68 first. No intermediate is rounded; the caller rounds what it shows (Rounded).

#include <optional>
#include <span>
#include <string_view>

#include "calc/api2004_rows.h"

namespace calc::api2004 {

enum class Commodity { A, B, C, D };
// "A", "B", "C", "D" (any case), or nothing.
std::optional<Commodity> CommodityNamed(std::string_view name);
// The same of one letter.
inline std::optional<Commodity> CommodityOfLetter(char letter) {
    switch (letter) {
        case 'A':
        case 'a':
            return Commodity::A;
        case 'B':
        case 'b':
            return Commodity::B;
        case 'C':
        case 'c':
            return Commodity::C;
        case 'D':
        case 'd':
            return Commodity::D;
        default:
            return std::nullopt;
    }
}

// Why the procedure gives no result.
enum class Fault {
    None,
    Temperature,    // outside -58 to 302 °F
    Pressure,       // above 1500 psig
    Density,        // ρ60 outside the commodity's range
    Alpha,          // α60 outside 230e-6 to 930e-6 per °F (C)
    NoConvergence,  // ρ60 from an observed density not found in 15 passes
};
const char* TextOf(Fault fault);

// ITS-90 to IPTS-68 (11.1.5.3). Inline, as the rows and the checks below: each is a few
// operations that every cell takes.
inline double FahrenheitOf(double tC) { return 1.8 * tC + 32.0; }
inline double Ipts68OfC(double tC) {
    const double tau = tC / 630.0;
    double delta = 0.0;
    for (auto a = kIts90Coefficients.rbegin(); a != kIts90Coefficients.rend(); ++a) {
        delta = (delta + *a) * tau;
    }
    return tC - delta;
}

inline double Ipts68OfF(double tF) { return FahrenheitOf(Ipts68OfC((tF - 32.0) / 1.8)); }

// The rounding of 11.1.5.4: x to the nearest multiple of `resolution`, halves to the even
// multiple, judged on x / resolution written to 15 significant digits.
double Rounded(double x, double resolution);

// Density, relative density (to water at 60 °F) and API gravity, one from another.
inline double DensityOfApi(double api) { return 141.5 * kWaterDensity60 / (api + 131.5); }
inline double ApiOfDensity(double rho) { return 141.5 * kWaterDensity60 / rho - 131.5; }
inline double DensityOfRelative(double rd) { return rd * kWaterDensity60; }
inline double RelativeOfDensity(double rho) { return rho / kWaterDensity60; }
inline double PsiOfKpa(double kPa) { return kPa / kKpaPerPsi; }
inline double PsiOfBar(double bar) { return PsiOfKpa(100.0 * bar); }

// The rows of a commodity, and the row of ρ60 (by its lower bound; C has none).
inline std::span<const CommodityRow> RowsOf(Commodity c) {
    switch (c) {
        case Commodity::A:
            return kCrudeOilRows;
        case Commodity::B:
            return kRefinedProductRows;
        case Commodity::D:
            return kLubricatingOilRows;
        case Commodity::C:
            break;
    }
    return {};
}

inline const CommodityRow& RowOf(Commodity c, double rho60) {
    const std::span<const CommodityRow> rows = RowsOf(c);
    std::size_t i = 1;
    while (i < rows.size() && rho60 >= rows[i].lowerBound) ++i;
    return rows[i - 1];
}

inline double LowestDensity(Commodity c) {
    return c == Commodity::D ? kLubricatingOilRows[0].lowerBound : kCrudeOilRows[0].lowerBound;
}

// 11.1.6.1: every step from ρ60 (kg/m3), a temperature (°F, ITS-90) and a pressure (psig)
// to CTPL. α60 of a C product is given (per °F); others take it from their row.
struct Steps {
    const CommodityRow* row = nullptr;  // nullptr for C
    double tStar = 0;                   // the temperature, IPTS-68, °F
    double A = 0, B = 0;
    double rhoStar = 0;  // ρ*, kg/m3
    double alpha60 = 0;  // per °F
    double deltaT = 0;   // t* - 60.0068749
    double ctl = 0;
    double fp = 0;        // the scaled compressibility, per psi: CPL = 1 / (1 - 1e-5 Fp P)
    double pressure = 0;  // psig as taken (below 0 taken as 0)
    double cpl = 0;
    double ctpl = 0;
};
// The same from the temperature already on the IPTS-68 scale (t*, °F), as an iteration
// that takes it in every pass converts it once.
Steps StepsAtIpts68(Commodity c, double rho60, double tStar, double pPsig, double alpha60 = 0);
inline Steps StepsAt(Commodity c, double rho60, double tF, double pPsig, double alpha60 = 0) {
    return StepsAtIpts68(c, rho60, Ipts68OfF(tF), pPsig, alpha60);
}

// The ranges of a state (temperature, pressure, and a C product's α60), then of ρ60 too.
inline Fault CheckState(Commodity c, double tF, double pPsig, double alpha60) {
    if (!(tF >= kLowestTemperatureF && tF <= kHighestTemperatureF)) return Fault::Temperature;
    if (!(pPsig <= kHighestPressurePsig)) return Fault::Pressure;
    if (c == Commodity::C && !(alpha60 >= kLowestAlpha60 && alpha60 <= kHighestAlpha60)) {
        return Fault::Alpha;
    }
    return Fault::None;
}

inline Fault CheckInputs(Commodity c, double rho60, double tF, double pPsig, double alpha60) {
    if (const Fault f = CheckState(c, tF, pPsig, alpha60); f != Fault::None) return f;
    if (!(rho60 >= LowestDensity(c) && rho60 <= kHighestDensity)) return Fault::Density;
    return Fault::None;
}

// A factor as the standard rounds it: to 5 decimals (Rounded).
inline double RoundedFactor(double factor) { return Rounded(factor, 1e-5); }

// 11.1.6.2: ρ60 from a density observed at tF and pPsig, by the standard's iteration on
// ρ60 · CTPL(ρ60) = ρ_observed: from the observed density brought into the range (and every
// iterate kept there), E = ρ_o / (CTL · CPL) - ρ60,m and Δ = E / (1 + D_T + D_P), with
// D_T = Dα · α60 · (t - 60) · (1 + 1.6 · α60 · (t - 60)) (Dα of the row's constants at ρ*;
// 0 for C) and D_P = -2 · CPL · P · Fp · (7.93920 + 0.02326 · t) / ρ60,m², t as entered.
// It stops at the first m with |Δ| below kConverged and gives ρ60,m, the density CTL and
// CPL were evaluated at, with m. Where that step cannot go on (its denominator not above 0,
// or no end in kMostPasses) the range's ends bracket the root, or there is none in it.
struct Found {
    Fault fault = Fault::None;
    double rho60 = 0;
    int iterations = 0;
    Steps at;  // the steps at ρ60, at the observed state
};
Found Rho60OfObserved(Commodity c, double rhoObserved, double tF, double pPsig, double alpha60 = 0);

// Passes allowed, and the step in ρ60 (kg/m3) below which the iteration ends.
inline constexpr int kMostPasses = 15;
inline constexpr double kConverged = 1.0e-6;

}  // namespace calc::api2004

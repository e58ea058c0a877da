#pragma once

// The 2004 edition's tables as data (API MPMS Chapter 11.1-2004, ASTM D1250-04, IP 200/04):
// each commodity group's rows in order of the density at 60 °F, each with its lower bound
// (kg/m3, included) and the constants of α60 = K0 / ρ*² + K1 / ρ* + K2, and the ranges the
// procedure takes. Group C (special applications) has no rows: its α60 is given.

#include <array>
#include <span>
#include <string_view>

namespace calc::api2004 {

struct CommodityRow {
    double lowerBound;  // ρ60, kg/m3
    double k0, k1, k2;
    std::string_view name;  // as the standard writes it
};

inline constexpr std::array<CommodityRow, 1> kCrudeOilRows = {{
    {610.6, 341.0957, 0.0, 0.0, "crude oils"},
}};
inline constexpr std::array<CommodityRow, 4> kRefinedProductRows = {{
    {610.6, 192.4571, 0.2438, 0.0, "gasolines"},
    {770.352, 1489.0670, 0.0, -0.00186840, "transition zone"},
    {787.5195, 330.3010, 0.0, 0.0, "jet fuels"},
    {838.3127, 103.8720, 0.2701, 0.0, "fuel oils"},
}};
inline constexpr std::array<CommodityRow, 1> kLubricatingOilRows = {{
    {800.9, 0.0, 0.34878, 0.0, "lubricating oils"},
}};

// The ranges of the procedure, both ends included.
inline constexpr double kHighestDensity = 1163.5;       // ρ60, kg/m3 (A, B, D)
inline constexpr double kLowestTemperatureF = -58.0;    // °F
inline constexpr double kHighestTemperatureF = 302.0;   // °F
inline constexpr double kHighestPressurePsig = 1500.0;  // psig; below 0 is taken as 0
inline constexpr double kLowestAlpha60 = 230.0e-6;      // per °F (C)
inline constexpr double kHighestAlpha60 = 930.0e-6;     // per °F (C)

// The standard's own constants.
inline constexpr double kDelta60 = 0.01374979547;   // δ60, °F, of the ρ* and CTL equations
inline constexpr double kBase60F = 60.0068749;      // 60 °F (ITS-90) on the IPTS-68 scale
inline constexpr double kWaterDensity60 = 999.016;  // kg/m3, for relative density and API
inline constexpr double kKpaPerPsi = 6.894757;
// ITS-90 to IPTS-68: Δ = Σ aᵢ τⁱ, τ = t°C / 630.
inline constexpr std::array<double, 8> kIts90Coefficients = {
    -0.148759, -0.267408, 1.080760, 1.269056, -4.089591, -1.871251, 7.438081, -3.536296};

}  // namespace calc::api2004

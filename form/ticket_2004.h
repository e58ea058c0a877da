#pragma once

// A ticket under the 2004 edition (API MPMS Chapter 11.1-2004), computed in this one place
// for every caller: the density in any of its forms brought to 60 °F, the factor at the
// tank's temperature and pressure to the base, the volume at the base; with every step as
// the procedure used it, under the names the standard's worked examples give them.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/api2004.h"

namespace form {

enum class PressureUnit { Psi, Bar, KPa };

// One ticket. Exactly one density is given, in the unit its form has: kg/m3 (kg/l with
// `kgPerLitre`), API degrees or a relative density.
struct Request2004 {
    enum class Density {
        None,
        Rho60,
        Api60,
        Rd60,
        RhoObserved,
        ApiObserved,
        RdObserved,
        Rho15,
        Rho20
    };
    calc::api2004::Commodity commodity = calc::api2004::Commodity::B;
    Density kind = Density::None;
    double density = 0;
    bool kgPerLitre = false;
    std::optional<double> temperature;          // the tank's: the state the factor is at
    std::optional<double> observedTemperature;  // where an observed density was measured
    bool celsius = false;                       // temperatures in °C, else °F
    double pressure = 0;                        // at `temperature`
    double observedPressure = 0;                // at `observedTemperature`
    PressureUnit unit = PressureUnit::Psi;
    std::optional<double> alpha60;  // C: per °F
    int base = 60;                  // the base the factor is to: 60 (°F), 15 or 20 (°C)
    std::optional<double> volume;   // at the tank's state
    // 11.1.6.3's reading: the volume was measured at the observed state, and the steps give
    // it at 60 °F and at the tank's state (volume_alt).
    bool volumeAtObserved = false;
    std::optional<std::pair<double, double>> rounding;  // x and its resolution (11.1.5.4)
};

// What a ticket gives. The volume at the base is the volume times the rounded factor,
// rounded to 0.001 as the standard rounds (11.1.5.4: the nearest, a half to the even).
struct Outcome2004 {
    double rho60 = 0;                           // kg/m3
    double densityBase = 0;                     // kg/m3, at the base
    double ctl = 0, fp = 0, cpl = 0, ctpl = 0;  // to the base; Fp per psi
    double ctplRounded = 0;
    std::optional<double> volumeBase;
    int iterations = 0;  // passes that found rho60; 0 when it was given
};

struct Ticket2004 {
    std::optional<Outcome2004> outcome;  // none for a conversion or a rounding alone
    // Every step in order: its name and its value as a JSON number.
    std::vector<std::pair<std::string, std::string>> steps;
    std::optional<std::string> message;  // why it was refused: then no outcome and no steps
    calc::api2004::Fault fault = calc::api2004::Fault::None;  // the procedure's, if it refused
};

Ticket2004 Calculate2004(const Request2004& request);

// The volume at the base of a volume and a rounded factor.
double VolumeAtBase2004(double volume, double roundedFactor);

// Why a request is refused, with the range it must lie in, in the request's units.
std::string RefusalText(calc::api2004::Fault fault, const Request2004& request);

}  // namespace form

#pragma once

// The 2004 edition's procedure step by step, for an auditor: every number as the procedure
// used it, under the names the standard's worked examples give them (t_star, rho_star,
// alpha_60, ctl, fp, cpl, ctpl, rho_60, iterations, ...).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/api2004.h"

namespace form {

enum class PressureUnit { Psi, Bar, KPa };

// One ticket under the 2004 edition. Exactly one density is given.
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
    calc::api2004::Commodity commodity = calc::api2004::Commodity::A;
    Density kind = Density::None;
    double density = 0;                         // kg/m3, API degrees or relative density
    std::optional<double> temperature;          // the state the factor is to (or from, at a base)
    std::optional<double> observedTemperature;  // where an observed density was measured
    bool celsius = false;                       // temperatures in °C, else °F
    double pressure = 0;                        // at `temperature`
    double observedPressure = 0;                // at `observedTemperature`
    PressureUnit unit = PressureUnit::Psi;
    std::optional<double> alpha60;  // C: per °F
    int base = 60;                  // 60 (°F), 15 or 20 (°C)
    std::optional<double> volume;
    std::optional<std::pair<double, double>> rounding;  // x and its resolution (11.1.5.4)
};

// The fields in order, each a name and its JSON text; or the reason there are none.
struct Explanation2004 {
    std::vector<std::pair<std::string, std::string>> fields;
    std::optional<std::string> message;
};

Explanation2004 Explain2004(const Request2004& request);
std::string Explanation2004Json(const Explanation2004& e);
// One field a line: its name and its value; a refusal as its message.
std::string Explanation2004Lines(const Explanation2004& e);

}  // namespace form

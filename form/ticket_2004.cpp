#include "form/ticket_2004.h"

#include <algorithm>
#include <cmath>

#include "calc/api2004_tables.h"
#include "calc/numeric_text.h"
#include "form/json_text.h"

namespace form {
namespace {

namespace api = calc::api2004;
using Density = Request2004::Density;

class Trace {
  public:
    explicit Trace(Ticket2004& t) : t_(t) {}
    void Number(std::string name, double x) {
        t_.steps.emplace_back(std::move(name), JsonNumber(x));
    }
    // A product of figures that were rounded: to 15 significant digits, as written by hand.
    void Product(std::string name, double x) {
        t_.steps.emplace_back(std::move(name),
                              std::isfinite(x) ? calc::NumberText(x) : std::string("null"));
    }
    void Integer(std::string name, int n) {
        t_.steps.emplace_back(std::move(name), std::to_string(n));
    }

  private:
    Ticket2004& t_;
};

double PsiOf(double p, PressureUnit unit) {
    switch (unit) {
        case PressureUnit::Psi:
            return p;
        case PressureUnit::Bar:
            return api::PsiOfBar(p);
        case PressureUnit::KPa:
            return api::PsiOfKpa(p);
    }
    return p;
}

double FahrenheitOf(double t, bool celsius) { return celsius ? api::FahrenheitOf(t) : t; }

bool IsObserved(Density d) {
    return d == Density::RhoObserved || d == Density::ApiObserved || d == Density::RdObserved;
}

// The base a density is given at: 15 or 20 °C, or 60 °F (observed ones have none).
int OwnBase(Density d) { return d == Density::Rho15 ? 15 : d == Density::Rho20 ? 20 : 60; }

// The steps of 11.1.6.1 under the examples' names; those of the observed state end in "_o".
void StepsTrace(Trace& out, const api::Steps& s, const std::string& suffix) {
    if (suffix.empty()) {
        out.Number("t_star", s.tStar);
        out.Number("rho_star", s.rhoStar);
        if (s.row != nullptr) out.Number("alpha_60", s.alpha60);  // C's is the one given
        out.Number("delta_t", s.deltaT);
    }
    out.Number("ctl" + suffix, s.ctl);
    out.Number("fp" + suffix, s.fp);
    out.Number("cpl" + suffix, s.cpl);
    out.Number("ctpl" + suffix, s.ctpl);
}

// The factor to 60 °F at the state: the steps of 11.1.6.1.
void FactorTo60(Trace& out, const api::Steps& at, Outcome2004& o) {
    StepsTrace(out, at, "");
    o.ctl = at.ctl;
    o.fp = at.fp;
    o.cpl = at.cpl;
    o.ctpl = at.ctpl;
    o.ctplRounded = api::RoundedFactor(at.ctpl);
    out.Number("ctpl_rounded", o.ctplRounded);
}

// The factor to a metric base (11.1.7): CTL at the state over the base's, times CPL.
void FactorToMetricBase(Trace& out, const api::Steps& at, const api::Steps& atBase,
                        PressureUnit unit, Outcome2004& o) {
    out.Number("ctl_star", at.ctl);
    out.Number("fp_psi", at.fp);
    out.Number("cpl", at.cpl);
    out.Number("ctpl_star", at.ctpl);
    o.ctl = at.ctl / atBase.ctl;
    o.fp = at.fp;
    o.cpl = at.cpl;
    o.ctpl = o.ctl * at.cpl;
    out.Number("ctl", o.ctl);
    out.Number("ctpl", o.ctpl);
    o.ctplRounded = api::RoundedFactor(o.ctpl);
    out.Number("ctpl_rounded", o.ctplRounded);
    // Fp per the caller's unit of pressure, so that Fp × P stays the same.
    if (unit == PressureUnit::Bar) out.Number("fp_bar", at.fp * api::PsiOfBar(1.0));
    if (unit == PressureUnit::KPa) out.Number("fp_kpa", at.fp * api::PsiOfKpa(1.0));
}

std::string Text(double x) { return calc::NumberText(x); }

// A density's range in the unit it is given in.
std::string DensityRange(api::Commodity c, Density kind, bool kgPerLitre) {
    const double low = api::LowestDensity(c), high = api::kHighestDensity;
    switch (kind) {
        case Density::Api60:
        case Density::ApiObserved:
            return "the API gravity at 60 F is outside " +
                   Text(calc::RoundHalfEven(api::ApiOfDensity(high), 1)) + " to " +
                   Text(calc::RoundHalfEven(api::ApiOfDensity(low), 1));
        case Density::Rd60:
        case Density::RdObserved:
            return "the relative density at 60 F is outside " +
                   Text(calc::RoundHalfEven(api::RelativeOfDensity(low), 4)) + " to " +
                   Text(calc::RoundHalfEven(api::RelativeOfDensity(high), 4));
        default:
            break;
    }
    return "the density at 60 F is outside " + Text(kgPerLitre ? low / 1000 : low) + " to " +
           Text(kgPerLitre ? high / 1000 : high) + (kgPerLitre ? " kg/l" : " kg/m3");
}

}  // namespace

std::string RefusalText(api::Fault fault, const Request2004& q) {
    switch (fault) {
        case api::Fault::Temperature:
            return q.celsius ? "the temperature is outside -50 to 150 C"
                             : "the temperature is outside -58 to 302 F";
        case api::Fault::Pressure:
            switch (q.unit) {
                case PressureUnit::Psi:
                    break;
                case PressureUnit::Bar:
                    return "the pressure is above " +
                           Text(calc::RoundHalfEven(api::kHighestPressurePsig / api::PsiOfBar(1),
                                                    2)) +
                           " bar (1500 psig)";
                case PressureUnit::KPa:
                    return "the pressure is above " +
                           Text(calc::RoundHalfEven(api::kHighestPressurePsig / api::PsiOfKpa(1),
                                                    0)) +
                           " kPa (1500 psig)";
            }
            return "the pressure is above 1500 psig";
        case api::Fault::Density: {
            std::string range = DensityRange(q.commodity, q.kind, q.kgPerLitre);
            if (IsObserved(q.kind) || OwnBase(q.kind) != 60) {  // found, not given
                range.replace(range.find(" is outside"), 0, " it gives");
            }
            return range;
        }
        default:
            return api::TextOf(fault);
    }
}

double VolumeAtBase2004(double volume, double roundedFactor) {
    const double product = volume * roundedFactor;
    // From 10^12 on a product's 15 digits end before the thousandths: it is its own rounding.
    return std::fabs(product) < 1e12 ? api::Rounded(product, 0.001) : product;
}

Ticket2004 Calculate2004(const Request2004& q) {
    Ticket2004 t;
    Trace out(t);
    const auto refuse = [&t](std::string message, api::Fault fault = api::Fault::None) {
        t.steps.clear();
        t.outcome.reset();
        t.message = std::move(message);
        t.fault = fault;
        return t;
    };
    const api::Commodity c = q.commodity;
    const double alpha = q.alpha60.value_or(0.0);
    if (q.rounding) {  // 11.1.5.4
        const auto [x, delta] = *q.rounding;
        if (!std::isfinite(x)) return refuse("the number to round is no finite number");
        if (!(std::isfinite(delta) && delta > 0)) return refuse("the resolution is not above 0");
        if (!std::isfinite(x / delta) || std::fabs(x / delta) >= 1e15) {
            return refuse("the number is too large for the resolution (more than 15 digits)");
        }
        out.Number("x", x);
        out.Number("delta", delta);
        out.Number("x_round", api::Rounded(x, delta));
        return t;
    }
    if (q.kind == Density::None) {  // 11.1.5.3: the temperature alone
        if (!q.temperature) return refuse("give a density, or a temperature to convert");
        const double tF = FahrenheitOf(*q.temperature, q.celsius);
        if (!(tF >= api::kLowestTemperatureF && tF <= api::kHighestTemperatureF)) {
            return refuse(RefusalText(api::Fault::Temperature, q), api::Fault::Temperature);
        }
        if (q.celsius) {
            out.Number("t_c_90", *q.temperature);
            out.Number("t_c_68", api::Ipts68OfC(*q.temperature));
        } else {
            out.Number("t_f_90", *q.temperature);
            out.Number("t_f_68", api::Ipts68OfF(*q.temperature));
        }
        return t;
    }
    if (q.volume && !(std::isfinite(*q.volume) && *q.volume >= 0)) {
        return refuse("the volume is not a number from 0");
    }
    if (!std::isfinite(q.density))
        return refuse(RefusalText(api::Fault::Density, q), api::Fault::Density);
    const bool observed = IsObserved(q.kind);
    const int ownBase = OwnBase(q.kind);
    double rho = q.kgPerLitre ? q.density * 1000.0 : q.density;
    switch (q.kind) {
        case Density::Api60:
            out.Number("api_60", q.density);
            rho = api::DensityOfApi(q.density);
            break;
        case Density::Rd60:
            out.Number("rel_density_60", q.density);
            rho = api::DensityOfRelative(q.density);
            break;
        case Density::ApiObserved:
            out.Number("api_o", q.density);
            rho = api::DensityOfApi(q.density);
            break;
        case Density::RdObserved:
            out.Number("rel_density_o", q.density);
            rho = api::DensityOfRelative(q.density);
            break;
        default:
            break;
    }
    if (!(std::isfinite(rho) && rho > 0))
        return refuse(RefusalText(api::Fault::Density, q), api::Fault::Density);
    if (q.alpha60) out.Number("alpha_60", *q.alpha60);

    // The tank's state; an observed density without one is at the tank's own.
    const std::optional<double> observedT =
        q.observedTemperature ? q.observedTemperature : (observed ? q.temperature : std::nullopt);
    if (observed && !observedT) return refuse("give the observed temperature");
    if (!observed && !q.temperature) return refuse("give the temperature");
    const bool alternate = observed && q.observedTemperature && q.temperature;
    const double pObserved = PsiOf(q.observedTemperature ? q.observedPressure : q.pressure, q.unit);
    const double tF = FahrenheitOf(q.temperature.value_or(observedT.value_or(0.0)), q.celsius);
    const double p = observed && !alternate ? pObserved : PsiOf(q.pressure, q.unit);
    const bool metric = q.base != 60;
    const double baseF = api::BaseFahrenheit(q.base);
    const auto refused = [&](api::Fault f) { return f != api::Fault::None; };

    Outcome2004 o;
    api::Found found;  // the density at 60 °F, and the steps at the state it was found at
    if (!observed && ownBase == 60) {  // 11.1.6.1
        out.Number("rho_60", rho);
        out.Number("t_f", tF);
        if (metric) out.Number("T_f", baseF);
        out.Number("p_psig", std::max(p, 0.0));  // as the procedure uses it
        if (const api::Fault f = api::CheckInputs(c, rho, tF, p, alpha); refused(f)) {
            return refuse(RefusalText(f, q), f);
        }
        found.rho60 = rho;
    } else if (!observed) {  // 11.1.7.1: from a density at 15 or 20 °C, at 0 gauge
        out.Number("rho_T", rho);
        out.Number("t_f", tF);
        out.Number("T_f", api::BaseFahrenheit(ownBase));
        if (q.base != ownBase) out.Number("T_base_f", baseF);
        out.Number("p_psi", std::max(p, 0.0));
        if (const api::Fault f = api::CheckState(c, tF, p, alpha); refused(f)) {
            return refuse(RefusalText(f, q), f);
        }
        found = api::Rho60OfObserved(c, rho, api::BaseFahrenheit(ownBase), 0.0, alpha);
        if (refused(found.fault)) return refuse(RefusalText(found.fault, q), found.fault);
        out.Number("rho_60", found.rho60);
        out.Integer("iterations", found.iterations);
    } else {  // 11.1.6.2, 11.1.6.3, 11.1.7.2: from an observed density
        const double toF = FahrenheitOf(observedT.value_or(0.0), q.celsius);
        out.Number("rho_o", rho);
        out.Number(metric || alternate ? "t_o_f" : "t_f", toF);
        out.Number(metric ? (alternate ? "p_o_psi" : "p_psi") : (alternate ? "p_o_psig" : "p_psig"),
                   std::max(pObserved, 0.0));
        found = api::Rho60OfObserved(c, rho, toF, pObserved, alpha);
        if (refused(found.fault)) return refuse(RefusalText(found.fault, q), found.fault);
        out.Number("rho_60", found.rho60);
        out.Integer("iterations", found.iterations);
        if (alternate) {  // the factor at the tank's state, through the density at 60 °F
            out.Number("t_f", tF);
            out.Number(metric ? "p_psi" : "p_psig", std::max(p, 0.0));
            if (const api::Fault f = api::CheckInputs(c, found.rho60, tF, p, alpha); refused(f)) {
                return refuse(RefusalText(f, q), f);
            }
        }
    }
    o.rho60 = found.rho60;
    o.iterations = found.iterations;
    const api::Steps at =
        observed && !alternate ? found.at : api::StepsAt(c, o.rho60, tF, p, alpha);
    if (metric) {
        const api::Steps atBase = api::StepsAt(c, o.rho60, baseF, 0.0, alpha);
        // A density given at the base is the density there; else the one found, at it.
        o.densityBase = !observed && ownBase == q.base ? rho : o.rho60 * atBase.ctl;
        out.Number("ctl_60", atBase.ctl);
        if (observed || ownBase == 60) out.Number("rho_T", o.densityBase);
        if (!observed && ownBase != 60 && ownBase != q.base) out.Number("rho_base", o.densityBase);
        FactorToMetricBase(out, at, atBase, q.unit, o);
        if (!observed) {
            out.Product("rho", ownBase == q.base ? rho * o.ctplRounded : o.rho60 * at.ctpl);
        }
    } else {
        o.densityBase = o.rho60;
        if (alternate) {
            StepsTrace(out, found.at, "_o");
            out.Number("ctpl_o_rounded", api::RoundedFactor(found.at.ctpl));
        }
        FactorTo60(out, at, o);
        if (!observed || alternate) out.Product("rho", o.rho60 * at.ctpl);
    }
    if (q.volume) {
        if (q.volumeAtObserved && alternate && !metric) {  // 11.1.6.3
            const double roundedO = api::RoundedFactor(found.at.ctpl);
            out.Product("volume_base", *q.volume * roundedO);
            out.Product("volume_alt", *q.volume * roundedO / o.ctplRounded);
            o.volumeBase = VolumeAtBase2004(*q.volume, roundedO);
        } else {
            out.Product("volume_base", *q.volume * o.ctplRounded);
            o.volumeBase = VolumeAtBase2004(*q.volume, o.ctplRounded);
        }
        if (!std::isfinite(*o.volumeBase)) {
            return refuse("the volume at the base is beyond the range of a double");
        }
        out.Number("volume_base_rounded", *o.volumeBase);
    }
    t.outcome = o;
    return t;
}

}  // namespace form

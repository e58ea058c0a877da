#include "form/explain_2004.h"

#include "calc/api2004_tables.h"
#include "calc/numeric_text.h"
#include "form/shortest_number.h"

namespace form {
namespace {

namespace api = calc::api2004;
using Density = Request2004::Density;

class Fields {
  public:
    explicit Fields(Explanation2004& e) : e_(e) {}
    void Number(std::string_view name, double x) { e_.fields.emplace_back(name, Shortest(x)); }
    // A product of figures that were rounded: to 15 significant digits, as written by hand.
    void Product(std::string_view name, double x) {
        e_.fields.emplace_back(name, calc::NumberText(x));
    }
    void Integer(std::string_view name, int n) { e_.fields.emplace_back(name, std::to_string(n)); }
    bool Refused(api::Fault fault) {
        if (fault == api::Fault::None) return false;
        e_.fields.clear();
        e_.message = api::TextOf(fault);
        return true;
    }

  private:
    Explanation2004& e_;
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

// Fp per the caller's unit of pressure, so that Fp × P stays the same.
void ScaledFp(Fields& out, double fpPsi, PressureUnit unit) {
    if (unit == PressureUnit::Bar) out.Number("fp_bar", fpPsi * api::PsiOfBar(1.0));
    if (unit == PressureUnit::KPa) out.Number("fp_kpa", fpPsi * api::PsiOfKpa(1.0));
}

double FahrenheitOf(double t, bool celsius) { return celsius ? api::FahrenheitOf(t) : t; }

// The steps of 11.1.6.1 under the examples' names; those of the observed state end in "_o".
void StepsFields(Fields& out, const api::Steps& s, std::string_view suffix) {
    auto put = [&](std::string_view base, double v) {
        out.Number(std::string(base) + std::string(suffix), v);
    };
    if (suffix.empty()) {
        put("t_star", s.tStar);
        put("rho_star", s.rhoStar);
        put("alpha_60", s.alpha60);
        put("delta_t", s.deltaT);
    }
    put("ctl", s.ctl);
    put("fp", s.fp);
    put("cpl", s.cpl);
    put("ctpl", s.ctpl);
}

// The factor to a metric base from the steps at the state and at the base (11.1.7): CTL
// over the base's, times CPL; the rounded factor, with the volume it gives.
double MetricFactor(Fields& out, const api::Steps& at, const api::Steps& atBase,
                    const Request2004& q) {
    out.Number("ctl_star", at.ctl);
    out.Number("fp_psi", at.fp);
    out.Number("cpl", at.cpl);
    out.Number("ctpl_star", at.ctpl);
    const double ctl = at.ctl / atBase.ctl;
    const double ctpl = ctl * at.cpl;
    out.Number("ctl", ctl);
    out.Number("ctpl", ctpl);
    const double rounded = api::RoundedFactor(ctpl);
    out.Number("ctpl_rounded", rounded);
    ScaledFp(out, at.fp, q.unit);
    if (q.volume) out.Product("volume_base", *q.volume * rounded);
    return rounded;
}

}  // namespace

Explanation2004 Explain2004(const Request2004& q) {
    Explanation2004 e;
    Fields out(e);
    const api::Commodity c = q.commodity;
    const double alpha = q.alpha60.value_or(0.0);
    if (q.rounding) {  // 11.1.5.4
        out.Number("x", q.rounding->first);
        out.Number("delta", q.rounding->second);
        out.Number("x_round", api::Rounded(q.rounding->first, q.rounding->second));
        return e;
    }
    if (q.kind == Density::None) {  // 11.1.5.3: the temperature alone
        if (!q.temperature) {
            e.message = "give a density, or a temperature to convert";
            return e;
        }
        if (q.celsius) {
            out.Number("t_c_90", *q.temperature);
            out.Number("t_c_68", api::Ipts68OfC(*q.temperature));
        } else {
            out.Number("t_f_90", *q.temperature);
            out.Number("t_f_68", api::Ipts68OfF(*q.temperature));
        }
        return e;
    }
    const bool observed = q.kind == Density::RhoObserved || q.kind == Density::ApiObserved ||
                          q.kind == Density::RdObserved;
    const int base = q.kind == Density::Rho15 ? 15 : q.kind == Density::Rho20 ? 20 : q.base;
    const bool metricBase = base != 60;
    const double baseF = api::BaseFahrenheit(base);
    double rho = q.density;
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
    if (q.alpha60) out.Number("alpha_60", *q.alpha60);

    if (!observed && !q.temperature) {
        e.message = "give --temperature";
        return e;
    }
    // The state the factor is at: its temperature in °F and its pressure in psi.
    const double tF = q.temperature ? FahrenheitOf(*q.temperature, q.celsius) : 0.0;
    const double p = PsiOf(q.pressure, q.unit);
    if (!observed && !metricBase) {  // 11.1.6.1: from the density at 60 °F
        out.Number("rho_60", rho);
        out.Number("t_f", tF);
        out.Number("p_psig", p);
        if (out.Refused(api::CheckInputs(c, rho, tF, p, alpha))) return e;
        const api::Steps s = api::StepsAt(c, rho, tF, p, alpha);
        StepsFields(out, s, "");
        const double rounded = api::RoundedFactor(s.ctpl);
        out.Number("ctpl_rounded", rounded);
        out.Product("rho", rho * s.ctpl);
        if (q.volume) out.Product("volume_base", *q.volume * rounded);
        return e;
    }
    if (!observed) {  // 11.1.7.1: from a density at 15 or 20 °C, at 0 gauge
        out.Number("rho_T", rho);
        out.Number("t_f", tF);
        out.Number("T_f", baseF);
        out.Number("p_psi", p);
        if (out.Refused(api::CheckState(c, tF, p, alpha))) return e;
        const api::Found f = api::Rho60OfObserved(c, rho, baseF, 0.0, alpha);
        if (out.Refused(f.fault)) return e;
        out.Number("rho_60", f.rho60);
        out.Integer("iterations", f.iterations);
        out.Number("ctl_60", f.at.ctl);
        const double rounded = MetricFactor(out, api::StepsAt(c, f.rho60, tF, p, alpha), f.at, q);
        out.Product("rho", rho * rounded);
        return e;
    }
    // From an observed density (11.1.6.2, 11.1.6.3, 11.1.7.2).
    const std::optional<double> observedT =
        q.observedTemperature ? q.observedTemperature : q.temperature;
    if (!observedT) {
        e.message = "give --observed-temperature";
        return e;
    }
    const bool alternate = q.observedTemperature && q.temperature;
    const double pObserved = PsiOf(q.observedTemperature ? q.observedPressure : q.pressure, q.unit);
    const double toF = FahrenheitOf(*observedT, q.celsius);
    out.Number("rho_o", rho);
    out.Number(metricBase ? "t_o_f" : (alternate ? "t_o_f" : "t_f"), toF);
    out.Number(metricBase ? "p_psi" : (alternate ? "p_o_psig" : "p_psig"), pObserved);
    const api::Found f = api::Rho60OfObserved(c, rho, toF, pObserved, alpha);
    if (out.Refused(f.fault)) return e;
    out.Number("rho_60", f.rho60);
    out.Integer("iterations", f.iterations);
    const api::Steps& o = f.at;
    if (metricBase) {  // 11.1.7.2: the factor to 15 or 20 °C
        const api::Steps atBase = api::StepsAt(c, f.rho60, baseF, 0.0, alpha);
        out.Number("ctl_60", atBase.ctl);
        out.Number("rho_T", f.rho60 * atBase.ctl);
        MetricFactor(out, o, atBase, q);
        return e;
    }
    if (!alternate) {  // 11.1.6.2
        StepsFields(out, o, "");
        const double rounded = api::RoundedFactor(o.ctpl);
        out.Number("ctpl_rounded", rounded);
        if (q.volume) out.Product("volume_base", *q.volume * rounded);
        return e;
    }
    // 11.1.6.3: to another state through the density at 60 °F
    out.Number("t_f", tF);
    out.Number("p_psig", p);
    if (out.Refused(api::CheckInputs(c, f.rho60, tF, p, alpha))) return e;
    StepsFields(out, o, "_o");
    const double roundedO = api::RoundedFactor(o.ctpl);
    out.Number("ctpl_o_rounded", roundedO);
    const api::Steps s = api::StepsAt(c, f.rho60, tF, p, alpha);
    StepsFields(out, s, "");
    const double rounded = api::RoundedFactor(s.ctpl);
    out.Number("ctpl_rounded", rounded);
    out.Product("rho", f.rho60 * s.ctpl);
    if (q.volume) {
        const double atBase = *q.volume * roundedO;
        out.Product("volume_base", atBase);
        out.Product("volume_alt", atBase / rounded);
    }
    return e;
}

std::string Explanation2004Json(const Explanation2004& e) {
    if (e.message) return "{\"message\":\"" + *e.message + "\"}";
    std::string json = "{";
    for (const auto& [name, value] : e.fields) {
        if (json.size() > 1) json += ',';
        json += "\"" + name + "\":" + value;
    }
    return json + "}";
}

std::string Explanation2004Lines(const Explanation2004& e) {
    if (e.message) return *e.message + "\n";
    std::string lines;
    for (const auto& [name, value] : e.fields) {
        lines += name;
        lines.append(name.size() < 16 ? 16 - name.size() : 1, ' ');
        lines += value;
        lines += '\n';
    }
    return lines;
}

}  // namespace form

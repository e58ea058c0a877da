#include "form/explain_2004.h"

#include <string_view>

#include "form/json_text.h"

namespace form {

std::string Explanation2004Json(const Ticket2004& t) {
    if (t.message) return "{\"message\":" + JsonQuoted(*t.message) + "}";
    std::string json = "{";
    for (const auto& [name, value] : t.steps) {
        if (json.size() > 1) json += ',';
        json += JsonQuoted(name) + ":" + value;
    }
    return json + "}";
}

namespace {

// What made each step, and its unit, as a line of explain says it.
struct StepText {
    std::string_view name, says;
};
constexpr StepText kStepTexts[] = {
    {"api_60", "the API gravity at 60 F as given"},
    {"rel_density_60", "the relative density at 60 F as given"},
    {"api_o", "the observed API gravity as given"},
    {"rel_density_o", "the observed relative density as given"},
    {"alpha_60", "alpha60 at rho*, per F (C: as given)"},
    {"rho_60", "the density at 60 F, kg/m3 (as given, or found by 11.1.6.2)"},
    {"rho_T", "the density at the base, kg/m3"},
    {"rho_base", "the density at the base asked for, kg/m3"},
    {"rho_o", "the observed density, kg/m3"},
    {"t_f", "the temperature, F (ITS-90)"},
    {"t_o_f", "the observed temperature, F (ITS-90)"},
    {"T_f", "the density's base, F"},
    {"T_base_f", "the base of the factor, F"},
    {"p_psig", "the gauge pressure the procedure takes, psi (below 0: 0)"},
    {"p_psi", "the gauge pressure the procedure takes, psi (below 0: 0)"},
    {"p_o_psig", "the observed gauge pressure the procedure takes, psi"},
    {"p_o_psi", "the observed gauge pressure the procedure takes, psi"},
    {"iterations", "passes of 11.1.6.2 that found rho_60"},
    {"t_star", "t on the IPTS-68 scale (11.1.5.3), F"},
    {"rho_star", "rho_60 (1 + (exp(A (1 + 0.8 A)) - 1) / (1 + A (1 + 1.6 A) B)), kg/m3"},
    {"delta_t", "= t_star - 60.0068749, F"},
    {"ctl", "CTL = exp(-alpha_60 delta_t (1 + 0.8 alpha_60 (delta_t + 0.01374979547)))"},
    {"ctl_o", "CTL at the observed state"},
    {"ctl_60", "CTL from 60 F to the base"},
    {"ctl_star", "CTL from 60 F to the state"},
    {"fp", "Fp = exp(-1.9947 + 0.00013427 t_star + (793920 + 2326 t_star) / rho_star^2), per psi"},
    {"fp_o", "Fp at the observed state, per psi"},
    {"fp_psi", "Fp at the state, per psi"},
    {"fp_bar", "Fp per bar"},
    {"fp_kpa", "Fp per kPa"},
    {"cpl", "CPL = 1 / (1 - 1e-5 Fp P)"},
    {"cpl_o", "CPL at the observed state"},
    {"ctpl", "CTPL = CTL CPL, to the base"},
    {"ctpl_o", "CTPL at the observed state"},
    {"ctpl_star", "CTPL from 60 F to the state"},
    {"ctpl_rounded", "CTPL to 5 decimals (11.1.5.4)"},
    {"ctpl_o_rounded", "CTPL at the observed state to 5 decimals"},
    {"rho", "the density at the state, kg/m3"},
    {"volume_base", "= volume ctpl_rounded: the product, m3 (or bbl) at the base"},
    {"volume_alt", "the volume at the state, from the one at 60 F"},
    {"volume_base_rounded", "volume_base to 0.001, a half to the even"},
    {"x", "the number to round"},
    {"delta", "the resolution"},
    {"x_round", "x to the nearest multiple of delta, a half to the even (11.1.5.4)"},
    {"t_c_90", "the temperature, C (ITS-90)"},
    {"t_c_68", "the temperature on the IPTS-68 scale, C (11.1.5.3)"},
    {"t_f_90", "the temperature, F (ITS-90)"},
    {"t_f_68", "the temperature on the IPTS-68 scale, F (11.1.5.3)"},
};

std::string_view SaysOf(std::string_view name) {
    for (const StepText& s : kStepTexts) {
        if (s.name == name) return s.says;
    }
    return {};
}

}  // namespace

std::string Explanation2004Lines(const Ticket2004& t) {
    if (t.message) return *t.message + "\n";
    std::string lines;
    for (const auto& [name, value] : t.steps) {
        lines += name;
        lines.append(name.size() < 16 ? 16 - name.size() : 1, ' ');
        lines += value;
        if (const std::string_view says = SaysOf(name); !says.empty()) {
            lines += "  ";
            lines += says;
        }
        lines += '\n';
    }
    return lines;
}

}  // namespace form

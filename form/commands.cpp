#include "form/commands.h"

#include <string>

#include "calc/calc_error.h"
#include "calc/checked_arithmetic.h"
#include "form/calculation.h"

namespace form {
namespace {

using calc::CalcError;
using calc::NumberText;
using calc::ParseNumber;
using calc::Subtract;

constexpr std::string_view kTonnes = "mt";  // the unit caption of Mass mode's quantity

void SetModeCaptions(Controls& c, std::string_view label1, std::string_view label7,
                     std::string_view label6, std::string_view label12) {
    c.SetText(Control::Text1, "");
    c.SetText(Control::Label13, "");
    c.SetText(Control::Label14, "");
    c.SetText(Control::Label1, label1);
    c.SetText(Control::Label7, label7);
    c.SetText(Control::Label6, label6);
    c.SetText(Control::Label12, label12);
}

}  // namespace

void SwitchToMass(Controls& c) {
    SetModeCaptions(c, "Tonnes", kTonnes, "Volume at observed temp.", "m3");
}

void SwitchToVolume(Controls& c) {
    SetModeCaptions(c, "Volume at observed temp.", "m3", "Tonnes", kTonnes);
}

void ClearFields(Controls& c) {
    for (Control name : {Control::Text1, Control::Combo2, Control::Combo1, Control::Label10,
                         Control::Label13, Control::Label14}) {
        c.SetText(name, "");
    }
}

CalcRequest RequestOf(const Controls& c, CalculationVersion version, AlphaRule rule) {
    CalcRequest request;
    request.quantity = c.Text(Control::Text1);
    request.temperature = c.Text(Control::Combo2);
    request.density = c.Text(Control::Combo1);
    request.correction = c.Text(Control::Combo3);
    request.mass = c.Text(Control::Label7) == kTonnes;
    request.air = c.Basis() == DensityBasis::Air;
    request.menu = version == CalculationVersion::Menu;
    request.printed = rule == AlphaRule::Printed;
    return request;
}

void CalculateInWindow(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                       CalculationVersion version) {
    CalculateInWindow(c, messages, format, version, AlphaRule::Window);
}

void CalculateInWindow(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                       CalculationVersion version, AlphaRule rule) {
    const CalcRequest request = RequestOf(c, version, rule);
    CalcOutcome outcome;
    Calculate(request, format, outcome);
    std::string text;
    for (const CalcWrite& write : outcome.Writes()) {
        text.clear();
        AppendText(text, write, format);
        c.SetText(write.control, text);
    }
    if (outcome.message) Show(messages, *outcome.message, outcome.range);
}

void VacuumSelected(Controls& c, MessageBox& messages, const calc::NumberFormat& format) {
    c.SetText(Control::Label22,
              c.Text(Control::Combo1));  // before any message is armed: cannot fail
    CalculateInWindow(c, messages, format, CalculationVersion::Button);
}

void AirSelected(Controls& c, MessageBox& messages, const calc::NumberFormat& format) {
    // Silent stage: a failure here ends the click with no message and nothing written.
    try {
        const double density = ParseNumber(c.Text(Control::Combo1), format);
        if (density > 0) {
            const double correction = ParseNumber(c.Text(Control::Combo3), format);
            c.SetText(Control::Label22, NumberText(Subtract(density, correction), format));
        }
    } catch (const CalcError&) {
        return;
    }
    CalculateInWindow(c, messages, format, CalculationVersion::Button);
}

}  // namespace form

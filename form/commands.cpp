#include "form/commands.h"

#include <string>

#include "calc/calc_error.h"
#include "form/calculation.h"
#include "form/run_controls.h"

namespace form {
namespace {

using calc::CalcError;
using calc::NumberText;
using calc::ParseNumber;
using calc::Subtract;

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
    SetModeCaptions(c, "Tonnes", "mt", "Volume at observed temp.", "m3");
}

void SwitchToVolume(Controls& c) {
    SetModeCaptions(c, "Volume at observed temp.", "m3", "Tonnes", "mt");
}

void ClearFields(Controls& c) {
    for (Control name : {Control::Text1, Control::Combo2, Control::Combo1, Control::Label10,
                         Control::Label13, Control::Label14}) {
        c.SetText(name, "");
    }
}

void RunCalculation(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                    CalculationVersion version) {
    RunCalculation(c, messages, format, version, AlphaRule::Window);
}

void RunCalculation(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                    CalculationVersion version, AlphaRule rule) {
    RunControls run(c, format);
    Calculation(run, messages, version, rule).Run();
}

void VacuumSelected(Controls& c, MessageBox& messages, const calc::NumberFormat& format) {
    c.SetText(Control::Label22,
              c.Text(Control::Combo1));  // before any message is armed: cannot fail
    RunCalculation(c, messages, format, CalculationVersion::Button);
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
    RunCalculation(c, messages, format, CalculationVersion::Button);
}

}  // namespace form

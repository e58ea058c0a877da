#include "cli/calc_run.h"

#include "form/commands.h"

namespace cli {

using form::Control;

CalcResult RunCalc(const CalcRequest& request, const calc::NumberFormat& format) {
    TextControls controls(format);
    RecordedMessages messages;
    if (request.mass) form::SwitchToMass(controls);
    controls.vacuum = !request.air;
    controls.SetText(Control::Text1, request.quantity);
    controls.SetText(Control::Combo2, request.temperature);
    controls.SetText(Control::Combo1, request.density);
    if (request.correction) controls.SetText(Control::Combo3, *request.correction);
    form::RunCalculation(
        controls, messages, format,
        request.menu ? form::CalculationVersion::Menu : form::CalculationVersion::Button);
    CalcResult result{controls.Text(Control::Label10), controls.Text(Control::Label13),
                      controls.Text(Control::Label14), controls.Text(Control::Label26),
                      std::nullopt};
    if (!messages.shown.empty()) result.message = messages.shown.front();
    return result;
}

}  // namespace cli

#include "form/calc_run.h"

#include "form/calculation.h"
#include "form/commands.h"

namespace form {

CalcResult RunCalc(const CalcRequest& request, const calc::NumberFormat& format) {
    CalcRunner runner(format);
    return runner.Run(request);
}

const CalcResult& CalcRunner::Run(const CalcRequest& request, CalcTrace* trace) {
    const RecordedMessages::Message* message = Calculate(request, trace);
    for (const ResultColumn& column : kResultColumns) {
        result_.*column.text = controls_.View(column.label);
    }
    result_.message.reset();
    if (message != nullptr) result_.message = *message;
    return result_;
}

const RecordedMessages::Message* CalcRunner::Calculate(const CalcRequest& request,
                                                       CalcTrace* trace) {
    controls_.Reopen();
    messages_.shown.clear();
    if (request.mass) SwitchToMass(controls_.Typing());
    controls_.basis = request.air ? DensityBasis::Air : DensityBasis::Vacuum;
    controls_.Type(Control::Text1, request.quantity);
    controls_.Type(Control::Combo2, request.temperature);
    controls_.Type(Control::Combo1, request.density);
    if (request.correction) controls_.Type(Control::Combo3, *request.correction);
    Calculation(controls_, messages_,
                request.menu ? CalculationVersion::Menu : CalculationVersion::Button,
                request.printed ? AlphaRule::Printed : AlphaRule::Window, trace)
        .Run();
    return messages_.shown.empty() ? nullptr : &messages_.shown.front();
}

}  // namespace form

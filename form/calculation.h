#pragma once

// The calculation's steps, once, over the controls as a run sees them. The window runs them
// on its own controls (RunControls, form/run_controls.h); a run in a freshly opened window of
// its own, as the command line and the library make it, on RowControls (form/row_controls.h),
// which keeps a written number as its digits and makes its text only when it is read.
//
// A run's controls give: Text(c) (the text, as a string or a view), Basis(), Number(c) and
// Digits(c) (the text read as a number, throwing CalcError for none), Write(c, text),
// WriteNumber(c, x) (x's NumberText), WriteFixed(c, decimals) (the control's own number
// with that many decimals) and Copy(to, from).

#include <optional>
#include <string>

#include "calc/calc_error.h"
#include "calc/checked_arithmetic.h"
#include "calc/numeric_text.h"
#include "calc/vcf54b.h"
#include "form/commands.h"
#include "form/limits.h"
#include "form/messages.h"
#include "form/window_factor.h"

namespace form {

// Every number a run's steps used, as they used it, for an auditor's account of the run
// (form/explain.h): the factor's steps as the run made them, and what the later steps took
// from the controls. Only a run asked for them reads the two that no step needs
// (resultUsed, the correction under Vacuum in the menu version).
struct CalcTrace {
    double quantity = 0;              // Text1 as read
    double densityTyped = 0;          // Combo1 as read
    double correction = 0;            // Combo3 as read, or the menu version's fixed one
    std::string workingDensity;       // Label22's text as step 9 read it (kg/l)
    double densityKgM3 = 0;           // its number times 1000
    calc::ProductRange group{};       // the group whose row gave α
    double alpha = 0;                 // α of the row
    std::optional<double> alphaUsed;  // the printed rule's α, rounded to 7 decimals
    double temperature = 0;           // the temperature as step 7 read it
    double dt = 0;                    // temperature - 15
    calc::FactorSteps factor{};       // p, q, r, s and the factor
    std::string vcfText;              // the factor to 15 digits, as Label10 takes it
    double vcfUsed = 0;               // that text to 4 decimals, half to even
    double volume15Used = 0;          // Label13's text as read back, before it is shown
    double resultUsed = 0;            // Label14's text as read back, before it is shown
};

// One run of the calculation. Each step runs with one message armed; a failure of any
// conversion or arithmetic ends the run with the message armed at that moment.
template <typename RunView>
class Calculation {
  public:
    Calculation(RunView& c, MessageBox& messages, CalculationVersion version, AlphaRule rule,
                CalcTrace* trace = nullptr)
        : c_(c), messages_(messages), version_(version), rule_(rule), trace_(trace) {}

    void Run() {
        armed_ = Message::CheckDensity;  // 1
        try {
            Steps();
        } catch (const calc::CalcError&) {
            Tell(armed_);
        }
    }

  private:
    void Steps() {
        using calc::Divide;
        using calc::Multiply;
        using calc::RoundHalfEven;
        using calc::Subtract;
        const bool button = version_ == CalculationVersion::Button;
        // 2. density in air, on display
        if (button) {
            c_.WriteNumber(Control::Label26,
                           Subtract(c_.Number(Control::Combo1), c_.Number(Control::Combo3)));
        }
        // 3. working density
        if (c_.Number(Control::Combo1) > 0) {
            if (c_.Basis() == DensityBasis::Vacuum) {
                c_.Copy(Control::Label22, Control::Combo1);
            } else {
                const double correction = button ? c_.Number(Control::Combo3) : kMenuAirCorrection;
                c_.WriteNumber(Control::Label22, Subtract(c_.Number(Control::Combo1), correction));
            }
        }
        // 4. quantity mode
        const bool mass = c_.Text(Control::Label7) == "mt";
        // 5. empty inputs
        if (c_.Text(Control::Text1).empty()) return Tell(Message::EnterQuantity);
        if (c_.Text(Control::Combo2).empty()) {
            return Tell(mass && button ? Message::EnterTemperatureMass : Message::EnterTemperature);
        }
        // 6. quantity
        armed_ = Message::CheckQuantity;
        if (c_.Number(Control::Text1) < 0) return Tell(Message::CheckQuantity);
        // 7. temperature
        armed_ = Message::CheckTemperature;
        const double temperature = c_.Number(Control::Combo2);
        const double lowest =
            rule_ == AlphaRule::Printed ? kLowestPrintedTemperature : kLowestTemperature;
        if (temperature < lowest || temperature > kHighestTemperature) {
            return Tell(Message::TemperatureRange);
        }
        // 8. density; message 7 stays armed to the end
        armed_ = Message::CheckDensity;
        const double density = c_.Number(Control::Combo1);
        if (density < kLowestDensity || density > kHighestDensity) {
            return Tell(Message::CheckDensity);
        }
        // 9. results
        // with the temperature its text was read as in 7
        const double vcf =
            trace_ != nullptr
                ? TracedFactor(temperature)
                : WindowFactor(WindowAlpha(c_.Number(Control::Label22), rule_), temperature);
        c_.WriteNumber(Control::Label10, vcf);
        if (!mass) {
            const double r = RoundHalfEven(c_.Digits(Control::Label10), 4);
            c_.WriteNumber(Control::Label13, Multiply(c_.Number(Control::Text1), r));
            c_.WriteNumber(Control::Label14,
                           Multiply(c_.Number(Control::Label13), c_.Number(Control::Label22)));
        } else {
            c_.WriteNumber(Control::Label13,
                           Divide(c_.Number(Control::Text1), c_.Number(Control::Label22)));
            const double r = RoundHalfEven(c_.Digits(Control::Label10), 4);
            c_.WriteNumber(Control::Label14, Divide(c_.Number(Control::Label13), r));
        }
        if (trace_ != nullptr) Traced(button);
        // 10. display
        c_.WriteFixed(Control::Label10, 4);
        c_.WriteFixed(Control::Label13, 3);
        c_.WriteFixed(Control::Label14, 3);
    }

    // A message names the temperatures the run's rule takes.
    void Tell(Message message) {
        Show(messages_, message,
             rule_ == AlphaRule::Printed ? TemperatureRange::Printed : TemperatureRange::Window);
    }

    // The factor by the same double operations as WindowFactor(WindowAlpha(...)), each kept.
    double TracedFactor(double temperature) {
        CalcTrace& t = *trace_;
        t.workingDensity = std::string(c_.Text(Control::Label22));
        t.densityKgM3 = calc::Multiply(c_.Number(Control::Label22), 1000);
        t.group = calc::ProductRangeOf(t.densityKgM3);
        t.alpha = calc::ExpansionCoefficient54b(t.densityKgM3);
        const double alpha = rule_ == AlphaRule::Printed ? calc::PrintedAlpha(t.alpha) : t.alpha;
        if (rule_ == AlphaRule::Printed) t.alphaUsed = alpha;
        t.temperature = temperature;
        t.dt = temperature - 15.0;
        t.factor = calc::VCF54bStepsOfAlpha(alpha, t.dt);
        return t.factor.vcf;
    }

    // The numbers as the steps above read them (each read again gives the same double).
    void Traced(bool button) {
        trace_->vcfText = calc::NumberText(trace_->factor.vcf);  // with a point, as always
        trace_->vcfUsed = calc::RoundHalfEven(c_.Digits(Control::Label10), 4);
        trace_->quantity = c_.Number(Control::Text1);
        trace_->densityTyped = c_.Number(Control::Combo1);
        trace_->correction = button ? c_.Number(Control::Combo3) : kMenuAirCorrection;
        trace_->volume15Used = c_.Number(Control::Label13);
        trace_->resultUsed = c_.Number(Control::Label14);
    }

    RunView& c_;
    MessageBox& messages_;
    const CalculationVersion version_;
    const AlphaRule rule_;
    CalcTrace* const trace_;
    Message armed_ = Message::CheckDensity;
};

}  // namespace form

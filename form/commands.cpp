#include "form/commands.h"

#include <string>

#include "calc/calc_error.h"
#include "calc/checked_arithmetic.h"
#include "form/limits.h"
#include "form/messages.h"
#include "form/run_controls.h"
#include "form/window_factor.h"

namespace form {
namespace {

using calc::CalcError;
using calc::Divide;
using calc::FormatFixed;
using calc::Multiply;
using calc::NumberText;
using calc::ParseNumber;
using calc::RoundHalfEven;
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

// One run of the calculation. Each step runs with one message armed; a failure of any
// conversion or arithmetic ends the run with the message armed at that moment.
class Calculation {
  public:
    Calculation(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                CalculationVersion version, AlphaRule rule)
        : c_(c, format), messages_(messages), format_(format), version_(version), rule_(rule) {}

    void Run() {
        armed_ = Message::CheckDensity;  // 1
        try {
            Steps();
        } catch (const CalcError&) {
            Show(messages_, armed_);
        }
    }

  private:
    void Steps() {
        const bool button = version_ == CalculationVersion::Button;
        // 2. density in air, on display
        if (button) {
            c_.Write(Control::Label26,
                     NumberText(Subtract(c_.Number(Control::Combo1), c_.Number(Control::Combo3)),
                                format_));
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
        if (c_.Text(Control::Text1).empty()) return Show(messages_, Message::EnterQuantity);
        if (c_.Text(Control::Combo2).empty()) {
            return Show(messages_,
                        mass && button ? Message::EnterTemperatureMass : Message::EnterTemperature);
        }
        // 6. quantity
        armed_ = Message::CheckQuantity;
        if (c_.Number(Control::Text1) < 0) return Show(messages_, Message::CheckQuantity);
        // 7. temperature
        armed_ = Message::CheckTemperature;
        const double temperature = c_.Number(Control::Combo2);
        const double lowest =
            rule_ == AlphaRule::Printed ? kLowestPrintedTemperature : kLowestTemperature;
        if (temperature < lowest || temperature > kHighestTemperature) {
            return Show(messages_, Message::TemperatureRange);
        }
        // 8. density; message 7 stays armed to the end
        armed_ = Message::CheckDensity;
        const double density = c_.Number(Control::Combo1);
        if (density < kLowestDensity || density > kHighestDensity) {
            return Show(messages_, Message::CheckDensity);
        }
        // 9. results
        // with the temperature its text was read as in 7
        const double vcf =
            WindowFactor(WindowAlpha(c_.Number(Control::Label22), rule_), temperature);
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
        // 10. display
        c_.Write(Control::Label10, FormatFixed(c_.Digits(Control::Label10), 4, format_));
        c_.Write(Control::Label13, FormatFixed(c_.Digits(Control::Label13), 3, format_));
        c_.Write(Control::Label14, FormatFixed(c_.Digits(Control::Label14), 3, format_));
    }

    RunControls c_;
    MessageBox& messages_;
    const calc::NumberFormat& format_;
    const CalculationVersion version_;
    const AlphaRule rule_;
    Message armed_ = Message::CheckDensity;
};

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
    Calculation(c, messages, format, version, AlphaRule::Window).Run();
}

void RunCalculation(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                    CalculationVersion version, AlphaRule rule) {
    Calculation(c, messages, format, version, rule).Run();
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

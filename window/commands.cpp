#include "window/commands.h"

#include <string>

#include "calc/calc_error.h"
#include "calc/checked_arithmetic.h"
#include "calc/vcf54b.h"
#include "window/messages.h"

namespace window {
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
    c.SetText("Text1", "");
    c.SetText("Label13", "");
    c.SetText("Label14", "");
    c.SetText("Label1", label1);
    c.SetText("Label7", label7);
    c.SetText("Label6", label6);
    c.SetText("Label12", label12);
}

// One run of the calculation. Each step runs with one message armed; a failure of any
// conversion or arithmetic ends the run with the message armed at that moment.
class Calculation {
  public:
    Calculation(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                CalculationVersion version)
        : c_(c), messages_(messages), format_(format), version_(version) {}

    void Run() {
        armed_ = Message::CheckDensity;  // 1
        try {
            Steps();
        } catch (const CalcError&) {
            Show(messages_, armed_);
        }
    }

  private:
    double Number(std::string_view control) const { return ParseNumber(c_.Text(control), format_); }

    void Steps() {
        const bool button = version_ == CalculationVersion::Button;
        // 2. density in air, on display
        if (button) {
            c_.SetText("Label26",
                       NumberText(Subtract(Number("Combo1"), Number("Combo3")), format_));
        }
        // 3. working density
        if (Number("Combo1") > 0) {
            if (c_.IsVacuumSelected()) {
                c_.SetText("Label22", c_.Text("Combo1"));
            } else {
                const double correction = button ? Number("Combo3") : kMenuAirCorrection;
                c_.SetText("Label22", NumberText(Subtract(Number("Combo1"), correction), format_));
            }
        }
        // 4. quantity mode
        const bool mass = c_.Text("Label7") == "mt";
        // 5. empty inputs
        if (c_.Text("Text1").empty()) return Show(messages_, Message::EnterQuantity);
        if (c_.Text("Combo2").empty()) {
            return Show(messages_,
                        mass && button ? Message::EnterTemperatureMass : Message::EnterTemperature);
        }
        // 6. quantity
        armed_ = Message::CheckQuantity;
        if (Number("Text1") < 0) return Show(messages_, Message::CheckQuantity);
        // 7. temperature
        armed_ = Message::CheckTemperature;
        const double temperature = Number("Combo2");
        if (temperature < -18 || temperature > 95) {
            return Show(messages_, Message::TemperatureRange);
        }
        // 8. density; message 7 stays armed to the end
        armed_ = Message::CheckDensity;
        const double density = Number("Combo1");
        if (density < 0.650 || density > 1.075) return Show(messages_, Message::CheckDensity);
        // 9. results
        const double vcf =
            calc::VCF54bInterpolerad(Multiply(Number("Label22"), 1000), c_.Text("Combo2"), format_);
        c_.SetText("Label10", NumberText(vcf, format_));
        if (!mass) {
            const double r = RoundHalfEven(Number("Label10"), 4);
            c_.SetText("Label13", NumberText(Multiply(Number("Text1"), r), format_));
            c_.SetText("Label14",
                       NumberText(Multiply(Number("Label13"), Number("Label22")), format_));
        } else {
            c_.SetText("Label13", NumberText(Divide(Number("Text1"), Number("Label22")), format_));
            const double r = RoundHalfEven(Number("Label10"), 4);
            c_.SetText("Label14", NumberText(Divide(Number("Label13"), r), format_));
        }
        // 10. display
        c_.SetText("Label10", FormatFixed(Number("Label10"), 4, format_));
        c_.SetText("Label13", FormatFixed(Number("Label13"), 3, format_));
        c_.SetText("Label14", FormatFixed(Number("Label14"), 3, format_));
    }

    Controls& c_;
    MessageBox& messages_;
    const calc::NumberFormat& format_;
    const CalculationVersion version_;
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
    for (const char* name : {"Text1", "Combo2", "Combo1", "Label10", "Label13", "Label14"}) {
        c.SetText(name, "");
    }
}

void RunCalculation(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                    CalculationVersion version) {
    Calculation(c, messages, format, version).Run();
}

void VacuumSelected(Controls& c, MessageBox& messages, const calc::NumberFormat& format) {
    c.SetText("Label22", c.Text("Combo1"));  // before any message is armed: cannot fail
    RunCalculation(c, messages, format, CalculationVersion::Button);
}

void AirSelected(Controls& c, MessageBox& messages, const calc::NumberFormat& format) {
    // Silent stage: a failure here ends the click with no message and nothing written.
    try {
        const double density = ParseNumber(c.Text("Combo1"), format);
        if (density > 0) {
            const double correction = ParseNumber(c.Text("Combo3"), format);
            c.SetText("Label22", NumberText(Subtract(density, correction), format));
        }
    } catch (const CalcError&) {
        return;
    }
    RunCalculation(c, messages, format, CalculationVersion::Button);
}

}  // namespace window

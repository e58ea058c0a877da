#include "form/commands.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "calc/calc_error.h"
#include "calc/checked_arithmetic.h"
#include "form/limits.h"
#include "form/messages.h"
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
    // A control's text as a number, read once: the run itself is the only writer of the
    // controls while it lasts, and each of its writes forgets the number read before.
    double Number(Control control) {
        std::optional<double>& known = numbers_[static_cast<std::size_t>(control)];
        if (!known) known = ParseNumber(c_.Text(control), format_);
        return *known;
    }
    void Write(Control control, std::string_view text) {
        numbers_[static_cast<std::size_t>(control)].reset();
        digits_[static_cast<std::size_t>(control)].reset();
        c_.SetText(control, text);
    }
    // x's text written into a control, and the number that text reads as: the same
    // number a later read of the control gives, without reading the text back. Its 15
    // digits are kept too: they are that number's own 15 digits (a 15-digit text reads
    // back as the double nearest to it, and 15-digit decimals lie wider apart than
    // doubles), except for the tiny subnormal numbers, where they are worked out again.
    void WriteNumber(Control control, double x) {
        thread_local std::string text;
        const calc::Digits15 digits = calc::DigitsOf(x);
        calc::NumberTextTo(text, digits, format_);
        c_.SetText(control, text);
        const auto at = static_cast<std::size_t>(control);
        const double read = calc::ReadBack(digits, format_);
        numbers_[at] = read;
        digits_[at].reset();
        if (read == 0 || std::isnormal(read)) digits_[at] = digits;
    }
    // A control's number brought to its 15 digits, for the texts made from them.
    calc::Digits15 Digits(Control control) {
        const auto& known = digits_[static_cast<std::size_t>(control)];
        return known ? *known : calc::DigitsOf(Number(control));
    }

    void Steps() {
        const bool button = version_ == CalculationVersion::Button;
        // 2. density in air, on display
        if (button) {
            Write(Control::Label26,
                  NumberText(Subtract(Number(Control::Combo1), Number(Control::Combo3)), format_));
        }
        // 3. working density
        if (Number(Control::Combo1) > 0) {
            if (c_.IsVacuumSelected()) {
                Write(Control::Label22, c_.Text(Control::Combo1));
                // the same text, so the same number
                numbers_[static_cast<std::size_t>(Control::Label22)] =
                    numbers_[static_cast<std::size_t>(Control::Combo1)];
            } else {
                const double correction = button ? Number(Control::Combo3) : kMenuAirCorrection;
                WriteNumber(Control::Label22, Subtract(Number(Control::Combo1), correction));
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
        if (Number(Control::Text1) < 0) return Show(messages_, Message::CheckQuantity);
        // 7. temperature
        armed_ = Message::CheckTemperature;
        const double temperature = Number(Control::Combo2);
        if (temperature < kLowestTemperature || temperature > kHighestTemperature) {
            return Show(messages_, Message::TemperatureRange);
        }
        // 8. density; message 7 stays armed to the end
        armed_ = Message::CheckDensity;
        const double density = Number(Control::Combo1);
        if (density < kLowestDensity || density > kHighestDensity) {
            return Show(messages_, Message::CheckDensity);
        }
        // 9. results
        // with the temperature its text was read as in 7
        const double vcf = WindowFactor(WindowAlpha(Number(Control::Label22)), temperature);
        WriteNumber(Control::Label10, vcf);
        if (!mass) {
            const double r = RoundHalfEven(Digits(Control::Label10), 4);
            WriteNumber(Control::Label13, Multiply(Number(Control::Text1), r));
            WriteNumber(Control::Label14,
                        Multiply(Number(Control::Label13), Number(Control::Label22)));
        } else {
            WriteNumber(Control::Label13, Divide(Number(Control::Text1), Number(Control::Label22)));
            const double r = RoundHalfEven(Digits(Control::Label10), 4);
            WriteNumber(Control::Label14, Divide(Number(Control::Label13), r));
        }
        // 10. display
        Write(Control::Label10, FormatFixed(Digits(Control::Label10), 4, format_));
        Write(Control::Label13, FormatFixed(Digits(Control::Label13), 3, format_));
        Write(Control::Label14, FormatFixed(Digits(Control::Label14), 3, format_));
    }

    Controls& c_;
    MessageBox& messages_;
    const calc::NumberFormat& format_;
    const CalculationVersion version_;
    Message armed_ = Message::CheckDensity;
    std::array<std::optional<double>, kControlCount> numbers_{};
    std::array<std::optional<calc::Digits15>, kControlCount> digits_{};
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
    Calculation(c, messages, format, version).Run();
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

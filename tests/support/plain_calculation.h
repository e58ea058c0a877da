#pragma once

// The calculation's steps read plainly, as an oracle: every number read from its control's
// text when a step needs it, every number written as its text at once, the window's
// controls written in place. No number is remembered and no text put off, so the engine's
// shortcuts (a number read once, a written number read back from its digits, texts made
// only when asked for) must give exactly this.

#include <string>

#include "calc/calc_error.h"
#include "calc/checked_arithmetic.h"
#include "calc/numeric_text.h"
#include "calc/vcf54b.h"
#include "form/calculation.h"
#include "form/controls.h"
#include "form/limits.h"
#include "form/messages.h"

namespace form::testing {

inline void PlainCalculation(Controls& c, MessageBox& messages, const calc::NumberFormat& format,
                             CalculationVersion version, calc::AlphaRule rule) {
    using calc::Divide;
    using calc::Multiply;
    using calc::Subtract;
    const auto number = [&](Control control) { return calc::ParseNumber(c.Text(control), format); };
    const auto write = [&](Control control, double x) {
        c.SetText(control, calc::NumberText(x, format));
    };
    const auto fixed = [&](Control control, int decimals) {
        c.SetText(control, calc::FormatFixed(number(control), decimals, format));
    };
    const bool printed = rule == calc::AlphaRule::Printed;
    const auto tell = [&](Message m) {
        Show(messages, m, printed ? TemperatureRange::Printed : TemperatureRange::Window);
    };
    const bool button = version == CalculationVersion::Button;
    Message armed = Message::CheckDensity;
    try {
        if (button)
            write(Control::Label26, Subtract(number(Control::Combo1), number(Control::Combo3)));
        if (number(Control::Combo1) > 0) {
            if (c.Basis() == DensityBasis::Vacuum) {
                c.SetText(Control::Label22, c.Text(Control::Combo1));
            } else {
                const double correction = button ? number(Control::Combo3) : kMenuAirCorrection;
                write(Control::Label22, Subtract(number(Control::Combo1), correction));
            }
        }
        const bool mass = c.Text(Control::Label7) == "mt";
        if (c.Text(Control::Text1).empty()) return tell(Message::EnterQuantity);
        if (c.Text(Control::Combo2).empty()) {
            return tell(mass && button ? Message::EnterTemperatureMass : Message::EnterTemperature);
        }
        armed = Message::CheckQuantity;
        if (number(Control::Text1) < 0) return tell(Message::CheckQuantity);
        armed = Message::CheckTemperature;
        const double t = number(Control::Combo2);
        if (t < (printed ? kLowestPrintedTemperature : kLowestTemperature) ||
            t > kHighestTemperature) {
            return tell(Message::TemperatureRange);
        }
        armed = Message::CheckDensity;
        const double density = number(Control::Combo1);
        if (density < kLowestDensity || density > kHighestDensity) {
            return tell(Message::CheckDensity);
        }
        write(Control::Label10, calc::VCF54bInterpolerad(Multiply(number(Control::Label22), 1000),
                                                         c.Text(Control::Combo2), format, rule));
        // The factor to 4 decimals, half to even: before the volume in Volume mode, after it
        // in Mass mode.
        const auto used = [&] { return calc::RoundHalfEven(number(Control::Label10), 4); };
        if (!mass) {
            write(Control::Label13, Multiply(number(Control::Text1), used()));
            write(Control::Label14, Multiply(number(Control::Label13), number(Control::Label22)));
        } else {
            write(Control::Label13, Divide(number(Control::Text1), number(Control::Label22)));
            write(Control::Label14, Divide(number(Control::Label13), used()));
        }
        fixed(Control::Label10, 4);
        fixed(Control::Label13, 3);
        fixed(Control::Label14, 3);
    } catch (const calc::CalcError&) {
        tell(armed);
    }
}

}  // namespace form::testing

#include "form/calculation.h"

#include <algorithm>

#include "calc/calc_error.h"
#include "calc/checked_arithmetic.h"
#include "form/limits.h"

namespace form {
namespace {

using calc::Digits15;
using calc::NumberFormat;

bool IsZero(const Digits15& d) {
    return std::all_of(d.digits.begin(), d.digits.end(), [](char c) { return c == '0'; });
}

// The correction Combo3 opens with, read under the run's separator as the window reads it.
double OpeningCorrection(const NumberFormat& format) {
    static const double plain = calc::ParseNumber(kOpeningCorrection);
    if (calc::ReadsBackAsDigits(format)) return plain;
    std::string text(kOpeningCorrection);
    text.replace(text.find('.'), 1, calc::DecimalSeparatorOf(format));
    return calc::ParseNumber(text, format);
}

// One run of the steps. Each step runs with one message armed; a failure of any conversion
// or arithmetic ends the run with the message armed at that moment. A number the run wrote
// is read back as its text reads (calc::ReadBack), without making the text.
class Run {
  public:
    Run(const CalcRequest& request, const NumberFormat& format, CalcOutcome& outcome,
        CalcTrace* trace)
        : q_(request),
          format_(format),
          out_(outcome),
          trace_(trace),
          digitsReadBack_(calc::ReadsBackAsDigits(format)) {}

    void Steps() {
        out_.writeCount = 0;
        out_.message.reset();
        out_.range = q_.printed ? TemperatureRange::Printed : TemperatureRange::Window;
        try {
            StepsArmed();
        } catch (const calc::CalcError&) {
            out_.message = armed_;
        }
    }

  private:
    void StepsArmed() {
        using calc::Divide;
        using calc::Multiply;
        using calc::Subtract;
        const bool button = !q_.menu;
        // 2. density in air, on display
        if (button) WriteNumber(Control::Label26, Subtract(Density(), Correction()));
        // 3. working density
        if (Density() > 0) {
            if (!q_.air) {
                Write(Control::Label22, CalcWrite::Form::Typed).typed = q_.density;
                working_ = Density();
            } else {
                const double correction = button ? Correction() : kMenuAirCorrection;
                workingDigits_ = WriteNumber(Control::Label22, Subtract(Density(), correction));
            }
        }
        // 5. empty inputs
        if (q_.quantity.empty()) return Tell(Message::EnterQuantity);
        if (q_.temperature.empty()) {
            return Tell(q_.mass && button ? Message::EnterTemperatureMass
                                          : Message::EnterTemperature);
        }
        // 6. quantity
        armed_ = Message::CheckQuantity;
        const double quantity = calc::ParseNumber(q_.quantity, format_);
        if (quantity < 0) return Tell(Message::CheckQuantity);
        // 7. temperature
        armed_ = Message::CheckTemperature;
        const double temperature = calc::ParseNumber(q_.temperature, format_);
        const double lowest = q_.printed ? kLowestPrintedTemperature : kLowestTemperature;
        if (temperature < lowest || temperature > kHighestTemperature) {
            return Tell(Message::TemperatureRange);
        }
        // 8. density; message 7 stays armed to the end
        armed_ = Message::CheckDensity;
        if (Density() < kLowestDensity || Density() > kHighestDensity) {
            return Tell(Message::CheckDensity);
        }
        // 9. results: the factor of the working density in kg/m3 at the temperature's text
        const calc::AlphaRule rule =
            q_.printed ? calc::AlphaRule::Printed : calc::AlphaRule::Window;
        const double d = Multiply(Working(), 1000);
        const calc::VCF54bWorking factor =
            trace_ != nullptr ? calc::VCF54bInterpoleradSteps(d, q_.temperature, format_, rule)
                              : calc::VCF54bWorking{};
        const double vcf = trace_ != nullptr
                               ? factor.factor.vcf
                               : calc::VCF54bInterpolerad(d, q_.temperature, format_, rule);
        const Digits15 vcfDigits = WriteNumber(Control::Label10, vcf);
        double vcfUsed = 0;
        Digits15 volume15{};
        Digits15 result{};
        if (!q_.mass) {
            vcfUsed = calc::RoundHalfEven(DigitsToShow(vcfDigits), 4);
            volume15 = WriteNumber(Control::Label13, Multiply(quantity, vcfUsed));
            result = WriteNumber(Control::Label14, Multiply(Written(volume15), Working()));
        } else {
            volume15 = WriteNumber(Control::Label13, Divide(quantity, Working()));
            vcfUsed = calc::RoundHalfEven(DigitsToShow(vcfDigits), 4);
            result = WriteNumber(Control::Label14, Divide(Written(volume15), vcfUsed));
        }
        // 10. display
        WriteFixed(Control::Label10, vcfDigits, 4);
        WriteFixed(Control::Label13, volume15, 3);
        WriteFixed(Control::Label14, result, 3);
        if (trace_ != nullptr) Trace(factor, d, quantity, vcfUsed, volume15, result);
    }

    void Tell(Message message) { out_.message = message; }

    // Combo1 and Combo3 as read, each read once.
    double Density() {
        if (!density_) density_ = calc::ParseNumber(q_.density, format_);
        return *density_;
    }
    double Correction() {
        if (!correction_) {
            correction_ = q_.correction ? calc::ParseNumber(*q_.correction, format_)
                                        : OpeningCorrection(format_);
        }
        return *correction_;
    }

    // Label22 as read: the density's number under Vacuum, the written one read back (when
    // first needed, as a read of its text would be) under Air.
    double Working() {
        if (!working_) working_ = Written(*workingDigits_);
        return *working_;
    }

    CalcWrite& Write(Control c, CalcWrite::Form form) {
        CalcWrite& w = out_.writes[out_.writeCount++];
        w.control = c;
        w.form = form;
        return w;
    }
    Digits15 WriteNumber(Control c, double x) {
        const Digits15 digits = calc::DigitsOf(x);
        Write(c, CalcWrite::Form::Number).digits = digits;
        return digits;
    }
    void WriteFixed(Control c, const Digits15& written, int decimals) {
        CalcWrite& w = Write(c, CalcWrite::Form::Fixed);
        w.digits = DigitsToShow(written);
        w.decimals = decimals;
    }

    // What a written number's text reads back as.
    double Written(const Digits15& digits) const { return calc::ReadBack(digits, format_); }
    // The digits of what a written number's text reads as: its own, as long as the text reads
    // back as them and the number is not one of the tiny subnormal ones.
    Digits15 DigitsToShow(const Digits15& written) const {
        if (digitsReadBack_ && (written.exponent > -308 || IsZero(written))) return written;
        return calc::DigitsOf(Written(written));
    }

    void Trace(const calc::VCF54bWorking& f, double d, double quantity, double vcfUsed,
               const Digits15& volume15, const Digits15& result) {
        CalcTrace& t = *trace_;
        t.quantity = quantity;
        t.densityTyped = Density();
        t.correction = q_.menu ? kMenuAirCorrection : Correction();
        const CalcWrite* working = out_.LastWriteTo(Control::Label22);
        t.workingDensity = TextOf(*working, format_);
        t.densityKgM3 = d;
        t.group = f.group;
        t.alpha = f.alpha;
        t.alphaUsed.reset();
        if (q_.printed) t.alphaUsed = f.alphaUsed;
        t.temperature = f.temperature;
        t.dt = f.dt;
        t.factor = f.factor;
        t.vcfText = calc::NumberText(f.factor.vcf);  // with a point, as always
        t.vcfUsed = vcfUsed;
        t.volume15Used = Written(volume15);
        t.resultUsed = Written(result);
        ShownTextTo(t.vcfShown, out_, Control::Label10, format_);
        ShownTextTo(t.volume15Shown, out_, Control::Label13, format_);
        ShownTextTo(t.resultShown, out_, Control::Label14, format_);
        ShownTextTo(t.densityAir, out_, Control::Label26, format_);
    }

    const CalcRequest& q_;
    const NumberFormat& format_;
    CalcOutcome& out_;
    CalcTrace* const trace_;
    const bool digitsReadBack_;
    Message armed_ = Message::CheckDensity;  // 1
    std::optional<double> density_, correction_;
    std::optional<double> working_;
    std::optional<Digits15> workingDigits_;
};

}  // namespace

const CalcWrite* CalcOutcome::LastWriteTo(Control c) const {
    for (std::size_t i = writeCount; i-- > 0;) {
        if (writes[i].control == c) return &writes[i];
    }
    return nullptr;
}

void Calculate(const CalcRequest& request, const calc::NumberFormat& format, CalcOutcome& outcome,
               CalcTrace* trace) {
    Run(request, format, outcome, trace).Steps();
}

CalcOutcome Calculate(const CalcRequest& request, const calc::NumberFormat& format) {
    CalcOutcome outcome;
    Calculate(request, format, outcome);
    return outcome;
}

void TextTo(std::string& out, const CalcWrite& write, const calc::NumberFormat& format) {
    switch (write.form) {
        case CalcWrite::Form::Typed:
            out.assign(write.typed);
            return;
        case CalcWrite::Form::Number:
            calc::NumberTextTo(out, write.digits, format);
            return;
        case CalcWrite::Form::Fixed:
            calc::FormatFixedTo(out, write.digits, write.decimals, format);
            return;
    }
}

std::string TextOf(const CalcWrite& write, const calc::NumberFormat& format) {
    std::string text;
    TextTo(text, write, format);
    return text;
}

void ShownTextTo(std::string& out, const CalcOutcome& outcome, Control c,
                 const calc::NumberFormat& format) {
    if (const CalcWrite* w = outcome.LastWriteTo(c)) {
        TextTo(out, *w, format);
    } else {
        out.clear();
    }
}

}  // namespace form

#include "form/calculation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "form/limits.h"

namespace form {
namespace {

using calc::Digits15;
using calc::NumberFormat;

// The correction Combo3 opens with, read with a point; under another separator it is read as
// the window reads it, nothing where that text is no number there (a separator with a point
// in it).
const double kPlainOpeningCorrection = calc::ParseNumber(kOpeningCorrection);

std::optional<double> OpeningCorrectionUnder(const NumberFormat& format) {
    std::string text(kOpeningCorrection);
    text.replace(text.find('.'), 1, calc::DecimalSeparatorOf(format));
    return calc::ReadNumber(text, format);
}

// One run of the steps. Each step runs with one message armed; a failure of any conversion
// or arithmetic ends the run with the message armed at that moment: a result like any
// other, with no exception. A number the run wrote is read back as its text reads
// (calc::ReadBackOf), without making the text.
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
        // The outcome's index of last writes forgets the last run's, write by write (an outcome
        // starts with every control unwritten).
        for (const CalcWrite& w : out_.Writes())
            out_.lastWrite[static_cast<std::size_t>(w.control)] = -1;
        out_.writeCount = 0;
        out_.message.reset();
        out_.range = q_.printed ? TemperatureRange::Printed : TemperatureRange::Window;
        StepsArmed();
    }

  private:
    using Number = std::optional<double>;

    void StepsArmed() {
        const bool button = !q_.menu;
        // 2. density in air, on display
        if (button) {
            const Number air = Subtract(Density(), Correction());
            if (!air) return Fail();
            WriteNumber(Control::Label26, *air);
        }
        // 3. working density
        const Number density = Density();
        if (!density) return Fail();
        if (*density > 0) {
            if (!q_.air) {
                Write(Control::Label22, CalcWrite::Form::Typed).typed = q_.density;
                working_ = density;
            } else {
                const Number working =
                    Subtract(density, button ? Correction() : Number(kMenuAirCorrection));
                if (!working) return Fail();
                workingDigits_ = WriteNumber(Control::Label22, *working);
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
        const Number quantity = calc::ReadNumber(q_.quantity, format_);
        if (!quantity) return Fail();
        if (*quantity < 0) return Tell(Message::CheckQuantity);
        // 7. temperature
        armed_ = Message::CheckTemperature;
        const Number temperature = calc::ReadNumber(q_.temperature, format_);
        if (!temperature) return Fail();
        const double lowest = q_.printed ? kLowestPrintedTemperature : kLowestTemperature;
        if (*temperature < lowest || *temperature > kHighestTemperature) {
            return Tell(Message::TemperatureRange);
        }
        // 8. density; message 7 stays armed to the end
        armed_ = Message::CheckDensity;
        if (*density < kLowestDensity || *density > kHighestDensity) {
            return Tell(Message::CheckDensity);
        }
        // 9. results: the factor of the working density in kg/m3 at the temperature's text
        // (read in 7 as it reads there); a working density outside the table has none.
        const Number d = Multiply(Working(), 1000);
        if (!d || !kTable.Covers(*d)) return Fail();
        const calc::AlphaRule rule =
            q_.printed ? calc::AlphaRule::Printed : calc::AlphaRule::Window;
        // One path, traced or not: the steps are the routine (VCF54bInterpolerad reads
        // their factor), so a trace costs nothing more than keeping them.
        const calc::VCF54bWorking factor = calc::VCF54bStepsAt(*d, *temperature, rule);
        const double vcf = factor.factor.vcf;
        if (!std::isfinite(vcf)) return Fail();
        const Digits15 vcfDigits = WriteNumber(Control::Label10, vcf);
        Number vcfUsed, volume15, result;
        if (!q_.mass) {
            vcfUsed = RoundedForUse(vcfDigits);
            volume15 = Multiply(quantity, vcfUsed);
            if (!volume15) return Fail();
            volume15Digits_ = WriteNumber(Control::Label13, *volume15);
            result = Multiply(Written(volume15Digits_), Working());
        } else {
            volume15 = Divide(quantity, Working());
            if (!volume15) return Fail();
            volume15Digits_ = WriteNumber(Control::Label13, *volume15);
            vcfUsed = RoundedForUse(vcfDigits);
            result = Divide(Written(volume15Digits_), vcfUsed);
        }
        if (!result) return Fail();
        const Digits15 resultDigits = WriteNumber(Control::Label14, *result);
        // 10. display
        if (!WriteFixed(Control::Label10, vcfDigits, 4) ||
            !WriteFixed(Control::Label13, volume15Digits_, 3) ||
            !WriteFixed(Control::Label14, resultDigits, 3)) {
            return Fail();
        }
        if (trace_ != nullptr) {
            Trace(factor, *d, *quantity, *vcfUsed, volume15Digits_, resultDigits);
        }
    }

    void Tell(Message message) { out_.message = message; }
    void Fail() { out_.message = armed_; }

    // The checked arithmetic's rules: a missing or infinite operand, a division by zero or
    // an infinite result is a failure.
    // (Inline into the steps: an optional returned from a call goes through memory.)
    [[gnu::always_inline]] static bool Finite(const Number& a, const Number& b) {
        return a && b && std::isfinite(*a) && std::isfinite(*b);
    }
    [[gnu::always_inline]] static Number Checked(double x) {
        return std::isfinite(x) ? Number(x) : std::nullopt;
    }
    [[gnu::always_inline]] static Number Subtract(const Number& a, const Number& b) {
        return Finite(a, b) ? Checked(*a - *b) : std::nullopt;
    }
    [[gnu::always_inline]] static Number Multiply(const Number& a, const Number& b) {
        return Finite(a, b) ? Checked(*a * *b) : std::nullopt;
    }
    [[gnu::always_inline]] static Number Divide(const Number& a, const Number& b) {
        return Finite(a, b) && *b != 0.0 ? Checked(*a / *b) : std::nullopt;
    }

    // Combo1 and Combo3 as read, each read once.
    [[gnu::always_inline]] Number Density() {
        if (!densityRead_) {
            density_ = calc::ReadNumber(q_.density, format_);
            densityRead_ = true;
        }
        return density_;
    }
    [[gnu::always_inline]] Number Correction() {
        if (!correctionRead_) {
            if (q_.correction) {
                correction_ = calc::ReadNumber(*q_.correction, format_);
            } else if (digitsReadBack_) {
                correction_ = kPlainOpeningCorrection;
            } else {
                correction_ = OpeningCorrectionUnder(format_);
            }
            correctionRead_ = true;
        }
        return correction_;
    }
    // Label22 as read: the density's number under Vacuum, the written one read back (when
    // first needed, as a read of its text would be) under Air.
    [[gnu::always_inline]] Number Working() {
        if (!working_ && workingDigits_) working_ = Written(*workingDigits_);
        return working_;
    }

    CalcWrite& Write(Control c, CalcWrite::Form form) {
        out_.lastWrite[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(out_.writeCount);
        CalcWrite& w = out_.writes[out_.writeCount++];
        w.control = c;
        w.form = form;
        return w;
    }
    Digits15 WriteNumber(Control c, double x) {
        const Digits15 digits = calc::DigitsOf(x);  // x is finite here
        Write(c, CalcWrite::Form::Number).digits = digits;
        return digits;
    }
    // A number shown with fixed decimals: the digits of what its written text reads as, or no
    // write where that text reads as no number.
    bool WriteFixed(Control c, const Digits15& written, int decimals) {
        if (ShowsOwnDigits(written)) {
            WriteFixedDigits(c, written, decimals);
            return true;
        }
        const Number back = Written(written);
        if (!back) return false;
        WriteFixedDigits(c, calc::DigitsOf(*back), decimals);
        return true;
    }
    void WriteFixedDigits(Control c, const Digits15& digits, int decimals) {
        CalcWrite& w = Write(c, CalcWrite::Form::Fixed);
        w.digits = digits;
        w.decimals = decimals;
    }

    // What a written number's text reads back as.
    [[gnu::always_inline]] Number Written(const Digits15& digits) const {
        return calc::ReadBackOf(digits, format_);
    }
    // Whether a written number's text reads back as its own digits: under a separator that
    // keeps them, for every number but the tiny subnormal ones.
    bool ShowsOwnDigits(const Digits15& written) const {
        return digitsReadBack_ && (written.exponent > -308 || written.m == 0);
    }
    // The factor as the arithmetic uses it: its text to 4 decimals, half to even (a factor is
    // far from a double's ends).
    [[gnu::always_inline]] Number RoundedForUse(const Digits15& vcf) const {
        if (ShowsOwnDigits(vcf)) return calc::RoundHalfEven(vcf, 4);
        const Number back = Written(vcf);
        if (!back) return std::nullopt;
        return calc::RoundHalfEven(calc::DigitsOf(*back), 4);
    }

    void Trace(const calc::VCF54bWorking& f, double d, double quantity, double vcfUsed,
               const Digits15& volume15, const Digits15& result) {
        CalcTrace& t = *trace_;
        t.quantity = quantity;
        t.densityTyped = *Density();
        t.correction = q_.menu ? kMenuAirCorrection : Correction().value_or(0.0);
        const CalcWrite* working = out_.LastWriteTo(Control::Label22);
        t.workingDensity.clear();
        AppendText(t.workingDensity, *working, format_);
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
        t.volume15Used = Written(volume15).value_or(0.0);
        t.resultUsed = Written(result).value_or(0.0);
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
    bool densityRead_ = false, correctionRead_ = false;
    Number density_, correction_;
    Number working_;
    std::optional<Digits15> workingDigits_;
    Digits15 volume15Digits_{};
};

}  // namespace

const CalcWrite* CalcOutcome::LastWriteTo(Control c) const {
    const std::int8_t at = lastWrite[static_cast<std::size_t>(c)];
    return at < 0 ? nullptr : &writes[static_cast<std::size_t>(at)];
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

std::size_t MostBytesOf(const CalcWrite& write, const calc::NumberFormat& format) {
    switch (write.form) {
        case CalcWrite::Form::Typed:
            return write.typed.size();
        case CalcWrite::Form::Number:
            return calc::NumberTextMostBytes(format);
        case CalcWrite::Form::Fixed:
            return calc::FixedMostBytes(format);
    }
    return 0;
}

char* TextAt(const CalcWrite& write, const calc::NumberFormat& format, char* at) {
    switch (write.form) {
        case CalcWrite::Form::Typed:
            return std::copy(write.typed.begin(), write.typed.end(), at);
        case CalcWrite::Form::Number:
            return calc::PutNumberText(write.digits, format, at);
        case CalcWrite::Form::Fixed:
            return calc::PutFixedText(write.digits, write.decimals, format, at);
    }
    return at;
}

void AppendText(std::string& out, const CalcWrite& write, const calc::NumberFormat& format) {
    calc::AppendPut(out, MostBytesOf(write, format),
                    [&](char* at) { return TextAt(write, format, at); });
}

void ShownTextTo(std::string& out, const CalcOutcome& outcome, Control c,
                 const calc::NumberFormat& format) {
    out.clear();
    if (const CalcWrite* w = outcome.LastWriteTo(c)) AppendText(out, *w, format);
}

}  // namespace form

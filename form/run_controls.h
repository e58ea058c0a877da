#pragma once

// The controls as one run of the calculation sees them: each control's text read as a number
// once, and a number written kept with the digits its text was made from. The run is the
// only writer of the controls while it lasts, and each of its writes forgets what was read
// before, so what it reads is what a fresh read of the texts would give; only faster.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/numeric_text.h"
#include "form/controls.h"

namespace form {

// What a run knows of the controls' numbers: for each control the number its text reads as,
// once read, and for a control the run wrote a number into, the digits the text was made of.
class NumberMemo {
  public:
    explicit NumberMemo(const calc::NumberFormat& format)
        : format_(format), digitsReadBack_(calc::ReadsBackAsDigits(format)) {}

    // The control's text read as a number (ParseNumber), `text` giving the text: throws
    // CalcError for no number.
    template <typename TextOf>
    double Number(Control c, const TextOf& text) {
        std::optional<double>& known = numbers_[At(c)];
        if (!known) {
            known = written_[At(c)] ? calc::ReadBack(*written_[At(c)], format_)
                                    : calc::ParseNumber(text(), format_);
        }
        return *known;
    }

    // The number's 15 digits, for the texts made from them. Those of a written number are
    // its text's own as long as the text reads back as its digits and the number is not one
    // of the tiny subnormal ones, whose digits are worked out again from what they read as.
    template <typename TextOf>
    calc::Digits15 Digits(Control c, const TextOf& text) {
        const std::optional<calc::Digits15>& written = written_[At(c)];
        if (written && digitsReadBack_ && (written->exponent > -308 || IsZero(*written))) {
            return *written;
        }
        return calc::DigitsOf(Number(c, text));
    }

    using Numbers = std::array<std::optional<double>, kTextControlCount>;
    // Nothing written, and the numbers the texts are known to read as.
    void ResetTo(const Numbers& numbers) {
        numbers_ = numbers;
        written_.fill(std::nullopt);
    }
    void Forget(Control c) {
        numbers_[At(c)].reset();
        written_[At(c)].reset();
    }
    // The control's text is now NumberText(digits).
    void Written(Control c, const calc::Digits15& digits) {
        numbers_[At(c)].reset();
        written_[At(c)] = digits;
    }
    // The control's text is now that of `from`.
    void Copied(Control to, Control from) {
        numbers_[At(to)] = numbers_[At(from)];
        written_[At(to)] = written_[At(from)];
    }
    const std::optional<calc::Digits15>& WrittenDigits(Control c) const { return written_[At(c)]; }

  private:
    static std::size_t At(Control c) { return static_cast<std::size_t>(c); }
    static bool IsZero(const calc::Digits15& d) {
        for (char digit : d.digits) {
            if (digit != '0') return false;
        }
        return true;
    }

    const calc::NumberFormat& format_;
    const bool digitsReadBack_;
    Numbers numbers_{};
    std::array<std::optional<calc::Digits15>, kTextControlCount> written_{};
};

// The window's own controls through that memo: every write goes to the controls at once.
class RunControls {
  public:
    RunControls(Controls& controls, const calc::NumberFormat& format)
        : c_(controls), format_(format), memo_(format) {}

    std::string Text(Control control) const { return c_.Text(control); }
    DensityBasis Basis() const { return c_.Basis(); }

    double Number(Control control) {
        return memo_.Number(control, [&] { return c_.Text(control); });
    }
    calc::Digits15 Digits(Control control) {
        return memo_.Digits(control, [&] { return c_.Text(control); });
    }

    void Write(Control control, std::string_view text);
    // x's text (NumberText) written into the control.
    void WriteNumber(Control control, double x);
    // The control's number written back with `decimals` decimals (FormatFixed).
    void WriteFixed(Control control, int decimals);
    // The text of `from` written into `to`: the same text, so the same number.
    void Copy(Control to, Control from);

  private:
    Controls& c_;
    const calc::NumberFormat& format_;
    NumberMemo memo_;
};

}  // namespace form

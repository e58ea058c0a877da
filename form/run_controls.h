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

class RunControls {
  public:
    RunControls(Controls& controls, const calc::NumberFormat& format)
        : c_(controls), format_(format) {}

    std::string Text(Control control) const { return c_.Text(control); }
    DensityBasis Basis() const { return c_.Basis(); }

    // The control's text as a number (ParseNumber): throws CalcError for no number.
    double Number(Control control);
    // The number brought to its 15 digits, for the texts made from them.
    calc::Digits15 Digits(Control control);

    void Write(Control control, std::string_view text);
    // x's text (NumberText) written into the control.
    void WriteNumber(Control control, double x);
    // The text of `from` written into `to`: the same text, so the same number.
    void Copy(Control to, Control from);

  private:
    Controls& c_;
    const calc::NumberFormat& format_;
    std::array<std::optional<double>, kControlCount> numbers_{};
    std::array<std::optional<calc::Digits15>, kControlCount> digits_{};
};

}  // namespace form

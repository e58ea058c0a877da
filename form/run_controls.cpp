#include "form/run_controls.h"

namespace form {

void RunControls::Write(Control control, std::string_view text) {
    memo_.Forget(control);
    c_.SetText(control, text);
}

void RunControls::WriteNumber(Control control, double x) {
    thread_local std::string text;
    const calc::Digits15 digits = calc::DigitsOf(x);
    calc::NumberTextTo(text, digits, format_);
    c_.SetText(control, text);
    memo_.Written(control, digits);
}

void RunControls::WriteFixed(Control control, int decimals) {
    Write(control, calc::FormatFixed(Digits(control), decimals, format_));
}

void RunControls::Copy(Control to, Control from) {
    c_.SetText(to, c_.Text(from));
    memo_.Copied(to, from);
}

}  // namespace form

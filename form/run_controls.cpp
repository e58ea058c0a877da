#include "form/run_controls.h"

#include <cmath>

namespace form {

double RunControls::Number(Control control) {
    std::optional<double>& known = numbers_[static_cast<std::size_t>(control)];
    if (!known) known = calc::ParseNumber(c_.Text(control), format_);
    return *known;
}

calc::Digits15 RunControls::Digits(Control control) {
    const auto& known = digits_[static_cast<std::size_t>(control)];
    return known ? *known : calc::DigitsOf(Number(control));
}

void RunControls::Write(Control control, std::string_view text) {
    numbers_[static_cast<std::size_t>(control)].reset();
    digits_[static_cast<std::size_t>(control)].reset();
    c_.SetText(control, text);
}

void RunControls::Copy(Control to, Control from) {
    Write(to, c_.Text(from));
    numbers_[static_cast<std::size_t>(to)] = numbers_[static_cast<std::size_t>(from)];
}

void RunControls::WriteNumber(Control control, double x) {
    // The number the text reads as is known without reading it back, and its 15 digits are
    // that number's own (a 15-digit text reads back as the double nearest to it, and 15-digit
    // decimals lie wider apart than doubles), except for the tiny subnormal numbers, where
    // they are worked out again.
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

}  // namespace form

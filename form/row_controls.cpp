#include "form/row_controls.h"

namespace form {

RowControls::RowControls(const calc::NumberFormat& format)
    : format_(format), memo_(format), openingTexts_(OpeningTextsFor(format)) {
    for (std::size_t i = 0; i < kTextControlCount; ++i) {
        openingViews_[i] = openingTexts_->texts[i];
    }
    openingNumbers_ = openingTexts_->numbers;  // the opening correction, read once
    Reopen();
}

void RowControls::Reopen() {
    text_ = openingViews_;
    pending_.fill(false);
    memo_.ResetTo(openingNumbers_);
    basis = DensityBasis::Vacuum;
}

void RowControls::Type(Control c, std::string_view text) {
    memo_.Forget(c);
    pending_[At(c)] = false;
    text_[At(c)] = text;
}

std::string_view RowControls::View(Control c) const {
    if (pending_[At(c)]) {
        calc::NumberTextTo(own_[At(c)], *memo_.WrittenDigits(c), format_);
        text_[At(c)] = own_[At(c)];
        pending_[At(c)] = false;
    }
    return text_[At(c)];
}

void RowControls::Write(Control c, std::string_view text) {
    own_[At(c)].assign(text);  // in the room the text already has
    Type(c, own_[At(c)]);
}

void RowControls::WriteNumber(Control c, double x) {
    memo_.Written(c, calc::DigitsOf(x));
    pending_[At(c)] = true;
}

void RowControls::WriteFixed(Control c, int decimals) {
    const calc::Digits15 digits = Digits(c);
    calc::FormatFixedTo(own_[At(c)], digits, decimals, format_);  // in the room it has
    Type(c, own_[At(c)]);
}

void RowControls::Copy(Control to, Control from) {
    Write(to, View(from));
    memo_.Copied(to, from);
}

}  // namespace form

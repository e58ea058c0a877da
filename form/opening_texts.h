#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "calc/numeric_text.h"
#include "form/controls.h"

namespace form {

// The texts of the window as it opens, under one decimal separator.
struct OpeningTexts {
    std::string separator;
    std::array<std::string, kTextControlCount> texts;
    // What each text reads as, for those that are numbers (the correction's): read once
    // here, not by every run.
    std::array<std::optional<double>, kTextControlCount> numbers;
};
// Made once for each of the first few short separators a process uses and kept for its
// life; any other separator gets texts of its own, released with the last holder, so that no
// caller's separators can fill the memory.
std::shared_ptr<const OpeningTexts> OpeningTextsFor(const calc::NumberFormat& format);

}  // namespace form

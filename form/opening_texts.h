#pragma once

#include <array>
#include <string>

#include "calc/numeric_text.h"
#include "form/controls.h"

namespace form {

// The texts of the window as it opens, under one decimal separator.
struct OpeningTexts {
    std::string separator;
    std::array<std::string, kTextControlCount> texts;
};
// Made once for each separator and kept for the life of the program.
const OpeningTexts& OpeningTextsFor(const calc::NumberFormat& format);

}  // namespace form

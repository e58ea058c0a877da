#pragma once

#include <array>
#include <memory>
#include <string>

#include "calc/numeric_text.h"
#include "form/controls.h"

namespace form {

// The texts of the window as it opens, under one decimal separator.
struct OpeningTexts {
    std::string separator;
    std::array<std::string, kTextControlCount> texts;
};
// Made once for each of the first few short separators a process uses and kept for its
// life; any other separator gets texts of its own, released with the last holder, so that no
// caller's separators can fill the memory.
std::shared_ptr<const OpeningTexts> OpeningTextsFor(const calc::NumberFormat& format);

}  // namespace form

#pragma once

#include "form/message_box.h"
#include "report/print_window.h"

namespace report {

inline constexpr char kPrintErrorTitle[] = "Priter Error";
inline constexpr char kPrintErrorPrompt[] = "Check printer";

// File > Print: the window into its print appearance, its image onto one page, the window
// back to normal. Computes, validates and formats nothing.
void PrintCommand(PrintWindow& window, form::MessageBox& alert);

}  // namespace report

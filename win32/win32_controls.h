#pragma once

// The Controls seam over the Win32 child windows of Form1: the text of an EDIT or a
// COMBOBOX, the caption of a STATIC, the check of the Vacuum option.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "form/controls.h"
#include "win32/win.h"

namespace win32 {

class Win32Controls : public form::Controls {
  public:
    // written: called after each text a command writes, with the control (a label that
    // sizes itself takes its caption's size, a result is fitted to its field).
    // A result is given its text when the command ends (ShowResults), once: a command
    // writes it more than once (the full number, then its rounded text), and each text a
    // field is given is told to a screen reader.
    Win32Controls(HWND window, std::function<void(form::Control, HWND)> written);

    std::string Text(form::Control c) const override;
    void SetText(form::Control c, std::string_view text) override;
    form::DensityBasis Basis() const override;

    // The results the command wrote, each into its field if it changed (then `written`).
    void ShowResults();

    HWND Child(std::string_view name) const;

  private:
    HWND window_;
    std::function<void(form::Control, HWND)> written_;
    std::array<std::optional<std::string>, form::kTextControlCount> pending_{};
};

}  // namespace win32

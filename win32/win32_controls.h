#pragma once

// The Controls seam over the Win32 child windows of Form1: the text of an EDIT or a
// COMBOBOX, the caption of a STATIC, the check of the Vacuum option.

#include <functional>

#include "form/controls.h"
#include "win32/win.h"

namespace win32 {

class Win32Controls : public form::Controls {
  public:
    // written: called after each text a command writes, with the control (a label that
    // sizes itself takes its caption's size, a result is fitted to its field).
    Win32Controls(HWND window, std::function<void(form::Control, HWND)> written);

    std::string Text(form::Control c) const override;
    void SetText(form::Control c, std::string_view text) override;
    form::DensityBasis Basis() const override;

    HWND Child(std::string_view name) const;

  private:
    HWND window_;
    std::function<void(form::Control, HWND)> written_;
};

}  // namespace win32

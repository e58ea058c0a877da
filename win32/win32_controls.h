#pragma once

// The Controls seam over the Win32 child windows of Form1: the text of an EDIT or a
// COMBOBOX, the caption of a STATIC, the check of the Vacuum option.

#include <functional>

#include "form/controls.h"
#include "win32/win.h"

namespace win32 {

class Win32Controls : public form::Controls {
  public:
    // fit: makes a label that sizes itself take its new caption's size.
    Win32Controls(HWND window, std::function<void(HWND)> fit);

    std::string Text(form::Control c) const override;
    void SetText(form::Control c, std::string_view text) override;
    bool IsVacuumSelected() const override;

    HWND Child(std::string_view name) const;

  private:
    HWND window_;
    std::function<void(HWND)> fit_;
};

}  // namespace win32

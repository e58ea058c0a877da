#pragma once

// The platform services of the Windows front end.

#include "calc/numeric_text.h"
#include "form/message_box.h"
#include "form/placement.h"
#include "form/platform.h"
#include "win32/locale_format.h"
#include "win32/win.h"

namespace win32 {

// MessageBoxW: the title and prompt as they are, one OK button, no icon, owned by a window.
class Win32MessageBox : public form::MessageBox {
  public:
    explicit Win32MessageBox(HWND owner) : owner_(owner) {}
    void Show(std::string_view title, std::string_view prompt) override;

  private:
    HWND owner_;
};

// The user's number conventions as Windows' regional settings give them.
class Win32LocaleSource : public form::LocaleSource {
  public:
    calc::NumberFormat Format() const override;
};

// The desktop's work area (the screen less the task bar).
form::ScreenRect WorkArea();

}  // namespace win32

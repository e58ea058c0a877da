#pragma once

// The tooltips of a window's controls: one tooltip control, a tool for each control (and for
// the edit inside a combo box, which gets the mouse there).

#include <string>
#include <string_view>

#include "win32/win.h"

namespace win32 {

class Tooltips {
  public:
    Tooltips() = default;
    ~Tooltips();
    Tooltips(const Tooltips&) = delete;
    Tooltips& operator=(const Tooltips&) = delete;

    // A control's tip, set or replaced; an empty text takes it away.
    void Set(HWND owner, HWND control, std::string_view text);
    // What the tip of the control says now; empty when it has none.
    std::wstring Of(HWND control) const;

  private:
    void SetTool(HWND owner, HWND tool, const std::wstring& text);
    HWND tips_ = nullptr;
};

}  // namespace win32

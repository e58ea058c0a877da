#pragma once

// What a screen reader (through MSAA, and UI Automation's bridge to it) is told of a control:
// its name, its value and its description, asked of the window each time they are read. The
// standard object of the control answers everything else. The accessibility libraries are
// loaded when a screen reader first asks, not at start-up.

#include <optional>
#include <string>

#include "win32/win.h"

namespace win32 {

class SpokenTexts {
  public:
    virtual ~SpokenTexts() = default;
    virtual std::wstring Name(HWND control) const = 0;
    virtual std::optional<std::wstring> Value(HWND control) const = 0;  // nullopt: the standard
    virtual std::wstring Description(HWND control) const = 0;
};

// From now on the control answers WM_GETOBJECT with `texts` (which outlives the control).
void AnswerScreenReaders(HWND control, const SpokenTexts& texts);

// Tells a listening screen reader that the control's value changed.
void AnnounceValueChange(HWND control);

}  // namespace win32

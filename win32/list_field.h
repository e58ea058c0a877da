#pragma once

// The editable lists' own behaviour: a list closed without a choice leaves the typed text as
// it was, and a list's field shows its longest entry whole.

#include <string>
#include <vector>

#include "win32/win.h"

namespace win32 {

class TypedTextKeeper {
  public:
    // From the list's CBN_DROPDOWN, CBN_SELENDOK and CBN_CLOSEUP: a list closed without a
    // choice (Escape, a click elsewhere) gets back the text it opened with, whatever entry
    // it matched while it was open.
    void Notified(HWND list, int code);

  private:
    HWND list_ = nullptr;
    std::string typed_;  // its text as the list opened
    bool chosen_ = false;
};

// Where the font is wider than the layout was drawn for, the list grows to the right by
// what its field lacks to show the widest of `entries` whole.
void WidenToLongestEntry(HWND list, const std::vector<std::wstring>& entries);

}  // namespace win32

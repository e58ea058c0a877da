#pragma once

// A window's text as the calculator's UTF-8.

#include <string>
#include <string_view>

#include "win32/utf16.h"
#include "win32/win.h"

namespace win32 {

// A window's whole text, however long.
std::string WindowText(HWND hwnd);
void SetWindowTextUtf8(HWND hwnd, std::string_view text);

}  // namespace win32

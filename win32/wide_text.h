#pragma once

// Text between the calculator's UTF-8 strings and the UTF-16 of Windows' W functions.

#include <string>
#include <string_view>

#include "win32/win.h"

namespace win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// A window's whole text, however long.
std::string WindowText(HWND hwnd);
void SetWindowTextUtf8(HWND hwnd, std::string_view text);

}  // namespace win32

#pragma once

// Text between the calculator's UTF-8 strings and the UTF-16 of Windows' W functions. Needs
// kernel32 alone, so that the command line links it without the window's libraries.

#include <string>
#include <string_view>

namespace win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace win32

#pragma once

// A Windows locale's number conventions. Needs kernel32 alone, so that the command line
// links it without the window's libraries.

#include "calc/numeric_text.h"

namespace win32 {

// The conventions of a locale by name ("de-DE"); LOCALE_NAME_USER_DEFAULT for the user's.
// False when Windows knows no such locale.
bool LocaleFormat(const wchar_t* name, calc::NumberFormat& format);

}  // namespace win32

#include <string>

#include "cli/locale_option.h"
#include "win32/locale_format.h"
#include "win32/utf16.h"
#include "win32/win.h"

namespace cli {

// Windows names its locales with a hyphen ("de-DE"); the program takes both spellings.
std::optional<calc::NumberFormat> FormatOfLocale(std::string_view name) {
    if (IsCLocale(name)) return calc::NumberFormat{".", ",", 0};
    std::string windowsName(LocaleBaseName(name));  // "de_DE.UTF-8" -> "de_DE"
    for (char& c : windowsName) c = c == '_' ? '-' : c;
    if (windowsName.empty() || windowsName.size() > LOCALE_NAME_MAX_LENGTH) return std::nullopt;
    const std::wstring wide = win32::Wide(windowsName);
    if (IsValidLocaleName(wide.c_str()) == 0) return std::nullopt;
    calc::NumberFormat format;
    if (!win32::LocaleFormat(wide.c_str(), format)) return std::nullopt;
    return format;
}

calc::NumberFormat DefaultFormat() {
    calc::NumberFormat user;
    if (!win32::LocaleFormat(LOCALE_NAME_USER_DEFAULT, user) || user.decimal.empty()) {
        return kPlainFormat;
    }
    return calc::NumberFormat{user.decimal, "", 0};
}

}  // namespace cli

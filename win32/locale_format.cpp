#include "win32/locale_format.h"

#include <string>

#include "win32/utf16.h"
#include "win32/win.h"

namespace win32 {
namespace {

bool Info(const wchar_t* locale, LCTYPE type, std::wstring& out) {
    wchar_t buffer[16] = {};
    const int n = GetLocaleInfoEx(locale, type, buffer, 16);
    if (n <= 0) return false;
    out.assign(buffer, static_cast<std::size_t>(n - 1));
    return true;
}

}  // namespace

bool LocaleFormat(const wchar_t* name, calc::NumberFormat& format) {
    std::wstring decimal, group, grouping;
    if (!Info(name, LOCALE_SDECIMAL, decimal) || !Info(name, LOCALE_STHOUSAND, group) ||
        !Info(name, LOCALE_SGROUPING, grouping)) {
        return false;
    }
    format.decimal = Utf8(decimal);
    format.group = Utf8(group);
    // "3;0" groups by three; "0" or empty: no grouping.
    const int size = grouping.empty() ? 0 : _wtoi(grouping.c_str());
    format.groupSize = size;
    if (size == 0) format.group.clear();
    return true;
}

}  // namespace win32

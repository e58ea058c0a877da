#include "win32/win32_platform.h"

#include <string>

#include "win32/wide_text.h"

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

void Win32MessageBox::Show(std::string_view title, std::string_view prompt) {
    MessageBoxW(owner_, Wide(prompt).c_str(), Wide(title).c_str(), MB_OK);
}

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

form::ScreenRect WorkArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

calc::NumberFormat Win32LocaleSource::Format() const {
    calc::NumberFormat format;
    if (!LocaleFormat(LOCALE_NAME_USER_DEFAULT, format)) return calc::NumberFormat{};
    return format;
}

}  // namespace win32

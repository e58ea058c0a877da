#include "win32/win32_platform.h"

#include <string>

#include "win32/wide_text.h"

namespace win32 {

void Win32MessageBox::Show(std::string_view title, std::string_view prompt) {
    MessageBoxW(owner_, Wide(prompt).c_str(), Wide(title).c_str(), MB_OK);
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

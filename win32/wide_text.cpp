#include "win32/wide_text.h"

#include <vector>

namespace win32 {

std::string WindowText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    if (length <= 0) return {};
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(hwnd, text.data(), length + 1);
    return Utf8(std::wstring_view(text.data(), static_cast<std::size_t>(got)));
}

void SetWindowTextUtf8(HWND hwnd, std::string_view text) {
    SetWindowTextW(hwnd, Wide(text).c_str());
}

}  // namespace win32

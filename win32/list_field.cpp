#include "win32/list_field.h"

#include <algorithm>

#include "win32/dialog_font.h"
#include "win32/wide_text.h"

namespace win32 {

void TypedTextKeeper::Notified(HWND list, int code) {
    if (code == CBN_DROPDOWN) {
        list_ = list;
        typed_ = WindowText(list);
        chosen_ = false;
    } else if (code == CBN_SELENDOK && list_ == list) {
        chosen_ = true;
    } else if (code == CBN_CLOSEUP && list_ == list) {
        if (!chosen_ && WindowText(list) != typed_) SetWindowTextUtf8(list, typed_);
        list_ = nullptr;
    }
}

void WidenToLongestEntry(HWND list, const std::vector<std::wstring>& entries) {
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0));
    int widest = 0;
    for (const std::wstring& entry : entries) {
        widest = std::max(widest, static_cast<int>(TextSize(list, font, entry).cx));
    }
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(list, &info) || info.hwndItem == nullptr) return;
    RECT field{};
    GetClientRect(info.hwndItem, &field);
    const auto margins = SendMessageW(info.hwndItem, EM_GETMARGINS, 0, 0);
    const int room = field.right - field.left - LOWORD(margins) - HIWORD(margins);
    if (widest <= room) return;
    RECT place{};
    GetWindowRect(list, &place);
    SetWindowPos(list, nullptr, 0, 0, place.right - place.left + widest - room,
                 place.bottom - place.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32

#include "win32/tooltips.h"

#include <vector>

#include "win32/wide_text.h"

namespace win32 {
namespace {

TTTOOLINFOW ToolOf(HWND owner, HWND tool) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    return info;
}

HWND EditOf(HWND control) {
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    if (GetComboBoxInfo(control, &combo)) return combo.hwndItem;
    return nullptr;
}

}  // namespace

Tooltips::~Tooltips() {
    if (tips_ != nullptr) DestroyWindow(tips_);
}

void Tooltips::Set(HWND owner, HWND control, std::string_view text) {
    if (tips_ == nullptr) {
        if (text.empty()) return;
        tips_ =
            CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr, nullptr);
        if (tips_ == nullptr) return;
        SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, 600);  // lines broken at "\n"
    }
    const std::wstring wide = Wide(text);
    SetTool(owner, control, wide);
    if (const HWND edit = EditOf(control)) SetTool(owner, edit, wide);
}

void Tooltips::SetTool(HWND owner, HWND tool, const std::wstring& text) {
    TTTOOLINFOW info = ToolOf(owner, tool);
    const bool known = SendMessageW(tips_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info));
    info = ToolOf(owner, tool);
    if (text.empty()) {
        if (known) SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        return;
    }
    std::wstring copy = text;  // the control copies the text
    info.lpszText = copy.data();
    SendMessageW(tips_, known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
                 reinterpret_cast<LPARAM>(&info));
}

std::wstring Tooltips::Of(HWND control) const {
    if (tips_ == nullptr) return {};
    TTTOOLINFOW info = ToolOf(GetParent(control), control);
    if (!SendMessageW(tips_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) return {};
    std::vector<wchar_t> text(1024, L'\0');
    info = ToolOf(GetParent(control), control);
    info.lpszText = text.data();
    SendMessageW(tips_, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&info));
    return text.data();
}

}  // namespace win32

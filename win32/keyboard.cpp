#include "win32/keyboard.h"

#include <utility>

namespace win32 {
namespace {

// A push button of this window never takes the default button's look, which the dialog
// manager gives the one with the focus: there is no default button.
LRESULT CALLBACK PlainButton(HWND button, UINT message, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    if (message == BM_SETSTYLE && (wp & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        wp = (wp & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_PUSHBUTTON;
    }
    if (message == WM_GETDLGCODE) {
        const LRESULT code = DefSubclassProc(button, message, wp, lp);
        return (code & ~DLGC_DEFPUSHBUTTON) | DLGC_UNDEFPUSHBUTTON;
    }
    return DefSubclassProc(button, message, wp, lp);
}

}  // namespace

void KeepPlain(HWND button) { SetWindowSubclass(button, &PlainButton, 1, 0); }

void OptionTabStops(HWND vacuum, HWND air) {
    const bool airSelected = SendMessageW(air, BM_GETCHECK, 0, 0) == BST_CHECKED;
    for (const auto& [option, stop] :
         {std::pair{vacuum, !airSelected}, std::pair{air, airSelected}}) {
        const LONG_PTR style = GetWindowLongPtrW(option, GWL_STYLE);
        const LONG_PTR want =
            stop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        if (want != style) SetWindowLongPtrW(option, GWL_STYLE, want);
    }
}

bool MoveWithinTheOptions(const MSG& msg, HWND vacuum, HWND air) {
    if (msg.wParam != VK_UP && msg.wParam != VK_DOWN && msg.wParam != VK_LEFT &&
        msg.wParam != VK_RIGHT) {
        return false;
    }
    if (msg.hwnd != vacuum && msg.hwnd != air) return false;
    const HWND other = msg.hwnd == vacuum ? air : vacuum;
    SetFocus(other);
    SendMessageW(other, BM_CLICK, 0, 0);
    OptionTabStops(vacuum, air);
    return true;
}

}  // namespace win32

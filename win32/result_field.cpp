#include "win32/result_field.h"

#include <algorithm>
#include <cstring>

#include "win32/dialog_font.h"

namespace win32 {
namespace {

int LineHeight(HWND field) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0));
    HDC dc = GetDC(field);
    const HGDIOBJ old = SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(field, dc);
    return metrics.tmHeight;
}

bool Framed(HWND field) { return (GetWindowLongPtrW(field, GWL_STYLE) & WS_BORDER) != 0; }

// The client area: inside the border, one line high, in the middle.
void PlaceClient(HWND field, RECT& r) {
    if (Framed(field)) InflateRect(&r, -1, -1);
    const int line = LineHeight(field);
    const int room = r.bottom - r.top;
    if (room > line) {
        r.top += (room - line) / 2;
        r.bottom = r.top + line;
    }
}

void PaintFrame(HWND field) {
    RECT window{}, client{};
    GetWindowRect(field, &window);
    GetClientRect(field, &client);
    MapWindowPoints(field, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    OffsetRect(&window, -window.left, -window.top);
    HDC dc = GetWindowDC(field);
    // The ground the field's text is drawn on, as its parent gives it.
    auto ground = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(field), WM_CTLCOLORSTATIC,
                                                        reinterpret_cast<WPARAM>(dc),
                                                        reinterpret_cast<LPARAM>(field)));
    if (ground == nullptr) ground = GetSysColorBrush(COLOR_BTNFACE);
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    FillRect(dc, &window, ground);
    if (Framed(field)) FrameRect(dc, &window, GetSysColorBrush(COLOR_WINDOWFRAME));
    ReleaseDC(field, dc);
}

// A result cut at the legible size: the field shows its start and "…", and gives its whole
// text to whoever asks for it (a screen reader, the tooltip, Copy).
struct CutText {
    bool cut = false;
    std::wstring whole;
};
constexpr wchar_t kCutTextProperty[] = L"Table54B.CutText";

void CopyToClipboard(HWND field, const std::wstring& text) {
    if (!OpenClipboard(field)) return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* at = GlobalLock(memory)) {
            std::memcpy(at, text.c_str(), bytes);
            GlobalUnlock(memory);
            if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

LRESULT CALLBACK ResultProc(HWND field, UINT message, WPARAM wp, LPARAM lp, UINT_PTR,
                            DWORD_PTR data) {
    auto& text = *reinterpret_cast<CutText*>(data);
    switch (message) {
        case WM_SETTEXT:
            text.cut = false;  // a new text, whole until it is cut again
            text.whole.clear();
            return DefSubclassProc(field, message, wp, lp);
        case WM_GETTEXT:
            if (!text.cut) return DefSubclassProc(field, message, wp, lp);
            if (wp == 0) return 0;
            {
                const std::size_t n = std::min(text.whole.size(), static_cast<std::size_t>(wp) - 1);
                auto* out = reinterpret_cast<wchar_t*>(lp);
                text.whole.copy(out, n);
                out[n] = L'\0';
                return static_cast<LRESULT>(n);
            }
        case WM_GETTEXTLENGTH:
            if (!text.cut) return DefSubclassProc(field, message, wp, lp);
            return static_cast<LRESULT>(text.whole.size());
        case WM_COPY:
            if (!text.cut) return DefSubclassProc(field, message, wp, lp);
            CopyToClipboard(field, text.whole);
            return 0;
        case WM_NCDESTROY:
            RemovePropW(field, kCutTextProperty);
            RemoveWindowSubclass(field, &ResultProc, 1);
            delete &text;
            return DefSubclassProc(field, message, wp, lp);
        case WM_NCCALCSIZE:
            PlaceClient(field, *reinterpret_cast<RECT*>(lp));
            return 0;
        case WM_NCPAINT:
            PaintFrame(field);
            return 0;
        case WM_SETFONT: {
            const LRESULT done = DefSubclassProc(field, message, wp, lp);
            SetWindowPos(
                field, nullptr, 0, 0, 0, 0,
                SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
            return done;
        }
        default:
            return DefSubclassProc(field, message, wp, lp);
    }
}

}  // namespace

HWND MakeResultField(HWND parent, int id, const RECT& place, HINSTANCE instance) {
    const HWND field = CreateWindowExW(
        0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL | ES_LEFT, place.left,
        place.top, place.right - place.left, place.bottom - place.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (field == nullptr) return nullptr;
    SendMessageW(field, EM_SETLIMITTEXT, 0, 0);
    auto* text = new CutText;
    SetPropW(field, kCutTextProperty, text);
    SetWindowSubclass(field, &ResultProc, 1, reinterpret_cast<DWORD_PTR>(text));
    SetWindowLongPtrW(field, GWL_STYLE, GetWindowLongPtrW(field, GWL_STYLE) | WS_BORDER);
    SetWindowPos(field, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return field;
}

void FontSizes::Reset(const LOGFONTW& base, int dpi) {
    for (auto& [tenths, font] : fonts_) DeleteObject(font);
    fonts_.clear();
    base_ = base;
    dpi_ = dpi;
}

HFONT FontSizes::At(int tenths) {
    auto [it, made] = fonts_.emplace(tenths, nullptr);
    if (made) it->second = FontAt(base_, tenths, dpi_);
    return it->second;
}

int RoomOf(HWND field) {
    RECT client{};
    GetClientRect(field, &client);
    const auto margins = SendMessageW(field, EM_GETMARGINS, 0, 0);
    return client.right - client.left - LOWORD(margins) - HIWORD(margins) - 1;
}

namespace {

// The longest start of `text` that, with "…" after it, fits the field's width in its font.
std::wstring StartWithEllipsis(HWND field, std::wstring_view text) {
    const int room = RoomOf(field);
    HDC dc = GetDC(field);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
    std::wstring shown;
    for (std::size_t n = text.size();; --n) {
        shown.assign(text.substr(0, n));
        shown += L'\u2026';
        SIZE size{};
        GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
        if (size.cx <= room || n == 0) break;
    }
    SelectObject(dc, old);
    ReleaseDC(field, dc);
    return shown;
}

}  // namespace

void ShowCut(HWND field, std::wstring_view whole) {
    const std::wstring shown = StartWithEllipsis(field, whole);
    SetWindowTextW(field, shown.c_str());
    auto* text = static_cast<CutText*>(GetPropW(field, kCutTextProperty));
    if (text == nullptr) return;
    text->whole.assign(whole);
    text->cut = true;
}

FittedSize FitToField(HWND field, std::wstring_view text, FontSizes& sizes, int largest,
                      int smallest) {
    const int room = RoomOf(field);
    HDC dc = GetDC(field);
    const HGDIOBJ old = SelectObject(dc, sizes.At(largest));
    FittedSize fitted{largest, true};
    for (;; fitted.tenths = std::max(smallest, fitted.tenths - 5)) {
        SelectObject(dc, sizes.At(fitted.tenths));
        SIZE size{};
        GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
        if (size.cx <= room) break;
        if (fitted.tenths <= smallest) {
            fitted.whole = false;
            break;
        }
    }
    SelectObject(dc, old);
    ReleaseDC(field, dc);
    return fitted;
}

}  // namespace win32

#include "win32/print_look.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "win32/wide_text.h"

namespace win32 {

using report::PrintControl;

HWND Win32PrintWindow::At(PrintControl c) const {
    const HWND child = window_.Child(c);
    if (child == nullptr) {
        throw std::logic_error("the window has no control " + std::string(form::NameOf(c)));
    }
    return child;
}

namespace {

int Lightness(COLORREF c) {
    const int high = std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
    const int low = std::min({GetRValue(c), GetGValue(c), GetBValue(c)});
    return (high + low) / 2;
}

}  // namespace

// The page is paper whatever the desktop's scheme: the print background is the title-bar
// text colour where that is light (white in the classic scheme), else white (Windows 10
// and Wine make it black).
COLORREF PaperColour(report::SystemColour colour) {
    const COLORREF system = GetSysColor(static_cast<int>(colour));
    return Lightness(system) < 128 ? RGB(255, 255, 255) : system;
}

// Dark ink on that paper: the window text colour where it is dark, else black.
COLORREF InkColour() {
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    return Lightness(text) < 100 ? text : RGB(0, 0, 0);
}

void Win32PrintWindow::SetBackground(PrintControl c, report::SystemColour colour) {
    const std::optional<COLORREF> print = colour == report::SystemColour::ButtonFace
                                              ? std::nullopt
                                              : std::optional<COLORREF>(PaperColour(colour));
    if (c == PrintControl::Form1) {
        window_.SetFormBackground(print);
    } else {
        window_.SetBackground(At(c), print);
    }
}

void Win32PrintWindow::SetVisible(PrintControl c, bool visible) {
    ShowWindow(At(c), visible ? SW_SHOWNA : SW_HIDE);
    for (const auto& [list, label] : form::kPrintLabels) {
        if (c == list) ShowWindow(window_.Child(label), visible ? SW_HIDE : SW_SHOWNA);
    }
}

void Win32PrintWindow::SetBorder(PrintControl c, report::Border border) {
    const HWND child = At(c);
    const bool single = border == report::Border::FixedSingle;
    if (c == PrintControl::Text1) {  // an edit box's border is its sunken client edge
        LONG_PTR ex = GetWindowLongPtrW(child, GWL_EXSTYLE);
        ex = single ? (ex | WS_EX_CLIENTEDGE) : (ex & ~static_cast<LONG_PTR>(WS_EX_CLIENTEDGE));
        SetWindowLongPtrW(child, GWL_EXSTYLE, ex);
    } else {
        LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        style = single ? (style | WS_BORDER) : (style & ~static_cast<LONG_PTR>(WS_BORDER));
        SetWindowLongPtrW(child, GWL_STYLE, style);
    }
    SetWindowPos(child, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    InvalidateRect(child, nullptr, TRUE);
}

void Win32PrintWindow::SetCaption(PrintControl c, std::string_view caption) {
    SetWindowTextUtf8(At(c), caption);
}

std::string Win32PrintWindow::ShownText(PrintControl c) const { return WindowText(At(c)); }

void Win32PrintWindow::PrintImage() {
    const HWND hwnd = window_.Handle();
    // The page shows no caret or focus frame; the focus comes back afterwards.
    const HWND focus = GetFocus();
    SetFocus(hwnd);
    struct PageTexts {
        PrintLookWindow& w;
        ~PageTexts() { w.BackFromThePage(); }
    } pageTexts{window_};
    window_.ReadyForThePage();
    RedrawWindow(hwnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(hwnd, &client);
    ClientImage image{client.right, client.bottom, window_.Dpi(), nullptr};
    HDC source = GetDC(hwnd);
    HDC copy = CreateCompatibleDC(source);
    image.bitmap = CreateCompatibleBitmap(source, image.width, image.height);
    struct Free {
        HBITMAP b;
        ~Free() { DeleteObject(b); }
    } free{image.bitmap};
    HGDIOBJ old = SelectObject(copy, image.bitmap);
    const BOOL taken = BitBlt(copy, 0, 0, image.width, image.height, source, 0, 0, SRCCOPY);
    SelectObject(copy, old);
    DeleteDC(copy);
    ReleaseDC(hwnd, source);
    if (!taken) throw PrintError("the window's image could not be taken");
    const std::vector<FieldInLines> inLines = window_.FieldsInLines();
    const ClientImage page =
        inLines.empty() ? image
                        : SetInLines(hwnd, image, inLines,
                                     window_.FormBackground().value_or(GetSysColor(COLOR_BTNFACE)));
    const Free freePage{page.bitmap == image.bitmap ? nullptr : page.bitmap};
    window_.BackFromThePage();
    if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
    printer_->PrintPage(page);
}

}  // namespace win32

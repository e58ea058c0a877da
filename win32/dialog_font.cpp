#include "win32/dialog_font.h"

#include "form/layout_font.h"
#include "win32/utf16.h"

namespace win32 {

SIZE TextSize(HWND hwnd, HFONT font, const std::wstring& text) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    if (text.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        size.cy = metrics.tmHeight;
    } else {
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    }
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return size;
}

LOGFONTW DialogFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics.lfMessageFont;
}

HFONT FontAt(LOGFONTW font, int tenths, int dpi) {
    font.lfHeight = -MulDiv(tenths, dpi, 720);
    return CreateFontIndirectW(&font);
}

HFONT DialogFontAt(int tenths, int dpi) { return FontAt(DialogFont(), tenths, dpi); }

// The system's dialog font at the size form/layout_font.h gives.
MadeFont LayoutFont(HWND hwnd, int dpi) {
    // Each half point tried from the largest down: the largest size at which it fits.
    const std::wstring caption = Wide(form::WidestLeftCaption());
    const int room = MulDiv(form::LeftCaptionRoom(), dpi, 96);
    const LOGFONTW dialog = DialogFont();
    for (int tenths = form::kLargestLayoutTenths; tenths > form::kSmallestLayoutTenths;
         tenths -= 5) {
        const HFONT font = FontAt(dialog, tenths, dpi);
        if (TextSize(hwnd, font, caption).cx <= room) return {font, tenths};
        DeleteObject(font);
    }
    return {FontAt(dialog, form::kSmallestLayoutTenths, dpi), form::kSmallestLayoutTenths};
}

}  // namespace win32

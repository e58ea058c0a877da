#include "win32/page_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

#include "win32/result_field.h"

namespace win32 {

std::vector<std::wstring> BrokenIntoLines(HDC dc, std::wstring_view text, int room) {
    std::vector<std::wstring> lines;
    while (!text.empty()) {
        // The fit of each start of the rest, in one call: widths[i] is that of i + 1 characters.
        std::vector<int> widths(text.size());
        SIZE size{};
        int fit = 0;
        GetTextExtentExPointW(dc, text.data(), static_cast<int>(text.size()), room, &fit,
                              widths.data(), &size);
        const std::size_t n =
            std::clamp<std::size_t>(static_cast<std::size_t>(fit), 1, text.size());
        lines.emplace_back(text.substr(0, n));
        text.remove_prefix(n);
    }
    return lines;
}

namespace {

struct Grown {
    HWND field = nullptr;
    std::vector<std::wstring> lines;
    HFONT font = nullptr;
    int lineHeight = 0;
    RECT outer{};   // the field with its border, in the client's pixels
    RECT format{};  // where its text is drawn
    int cut = 0;    // the row below its text's line: its rows added go in there
    int below = 0;  // the first row below every control beside it: the others' rows go there
    int by = 0;
};

RECT InClient(HWND field, HWND client, RECT r) {
    MapWindowPoints(field, client, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

Grown Measure(HWND client, const FieldInLines& f) {
    Grown g{f.field, {}, reinterpret_cast<HFONT>(SendMessageW(f.field, WM_GETFONT, 0, 0)),
            0,       {}, {},
            0,       0};
    HDC dc = GetDC(f.field);
    const HGDIOBJ old = SelectObject(dc, g.font);
    g.lines = BrokenIntoLines(dc, f.text, RoomOf(f.field));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    g.lineHeight = metrics.tmHeight;
    SelectObject(dc, old);
    ReleaseDC(f.field, dc);

    RECT window{};
    GetWindowRect(f.field, &window);
    MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&window), 2);
    g.outer = window;
    RECT inside{}, format{};
    GetClientRect(f.field, &inside);
    SendMessageW(f.field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    g.format = InClient(f.field, client, format);
    g.cut = InClient(f.field, client, inside).bottom;
    g.by = g.lineHeight * (static_cast<int>(std::max<std::size_t>(g.lines.size(), 1)) - 1);
    // A control beside the field (its caption, whose text lies lower) moves whole or not at
    // all: the rows of the others are cut below every control the field's cut goes through.
    g.below = g.outer.bottom;
    for (bool moved = true; moved;) {
        moved = false;
        for (HWND c = GetWindow(client, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
            if (!IsWindowVisible(c)) continue;
            GetWindowRect(c, &window);
            MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&window), 2);
            if (window.top < g.cut && window.bottom > g.below) {
                g.below = window.bottom;
                moved = true;
            }
        }
    }
    return g;
}

std::uint32_t Pixel(COLORREF c) {  // a 32-bit DIB's pixel is 0x00RRGGBB
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

BITMAPINFO TopDown(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace

ClientImage SetInLines(HWND client, const ClientImage& taken,
                       const std::vector<FieldInLines>& fields, COLORREF paper) {
    std::vector<Grown> grown;
    for (const FieldInLines& f : fields) grown.push_back(Measure(client, f));
    // The rows each cut adds: the most any field cut there needs.
    std::map<int, int> added;
    for (const Grown& g : grown) added[g.below] = std::max(added[g.below], g.by);
    const auto movedBy = [&added](int row) {  // how far down a row of the client goes
        int by = 0;
        for (const auto& [cut, rows] : added) by += cut <= row ? rows : 0;
        return by;
    };
    const int width = taken.width, height = taken.height;
    int total = height;
    for (const auto& [cut, rows] : added) total += rows;

    const std::size_t w = static_cast<std::size_t>(width);
    std::vector<std::uint32_t> in(w * static_cast<std::size_t>(height));
    BITMAPINFO info = TopDown(width, height);
    HDC screen = GetDC(nullptr);
    const int read = GetDIBits(screen, taken.bitmap, 0, static_cast<UINT>(height), in.data(), &info,
                               DIB_RGB_COLORS);
    std::vector<std::uint32_t> out(w * static_cast<std::size_t>(total), Pixel(paper));
    const auto row = [w](std::vector<std::uint32_t>& v, int y) {
        return v.data() + w * static_cast<std::size_t>(y);
    };
    int from = 0, shift = 0;
    for (const auto& [cut, rows] : added) {
        const int to = std::clamp(cut, from, height);
        std::copy(row(in, from), row(in, to), row(out, from + shift));
        shift += rows;
        from = to;
    }
    std::copy(row(in, from), row(in, height), row(out, from + shift));
    // In a grown field's columns: the rows from its cut down move by its rows added, and the
    // room they leave repeats its last row of text, empty: its ground and its sides.
    for (const Grown& g : grown) {
        const int left = std::clamp<int>(g.outer.left, 0, width);
        const int right = std::clamp<int>(g.outer.right, left, width);
        const int cut = std::clamp(g.cut, 1, height), end = std::clamp(g.below, cut, height);
        const int down = movedBy(g.cut);
        for (int y = cut; y < end; ++y) {
            std::copy(row(in, y) + left, row(in, y) + right, row(out, y + down + g.by) + left);
        }
        for (int r = 0; r < g.by; ++r) {
            std::copy(row(in, cut - 1) + left, row(in, cut - 1) + right,
                      row(out, cut + down + r) + left);
        }
    }

    ClientImage page{width, total, taken.dpi, nullptr};
    info = TopDown(width, total);
    void* bits = nullptr;
    page.bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (page.bitmap == nullptr || read != height) {
        if (page.bitmap != nullptr) DeleteObject(page.bitmap);
        throw PrintError("the page's image could not be made");
    }
    std::memcpy(bits, out.data(), out.size() * sizeof(out[0]));

    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldBitmap = SelectObject(dc, page.bitmap);
    const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    for (const Grown& g : grown) {
        // The field's ink, as its parent gives it to the field.
        const bool readOnly = (GetWindowLongPtrW(g.field, GWL_STYLE) & ES_READONLY) != 0;
        SendMessageW(client, readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                     reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(g.field));
        SetBkMode(dc, TRANSPARENT);
        SelectObject(dc, g.font);
        const int top = g.format.top + movedBy(g.format.top);
        for (std::size_t i = 0; i < g.lines.size(); ++i) {
            TextOutW(dc, g.format.left, top + g.lineHeight * static_cast<int>(i),
                     g.lines[i].c_str(), static_cast<int>(g.lines[i].size()));
        }
    }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    return page;
}

}  // namespace win32

// The real table54b.exe after the typical calculation, for the scripts:
//   window_driver.exe PROGRAM print        File > Print; writes "messages N", one
//                                          "message TITLE: PROMPT" line each, then
//                                          "restored yes|no" (print_test.sh)
//   window_driver.exe PROGRAM picture OUT  the window as it looks, frame and all, as a
//                                          24-bit BMP (scripts/screenshot)
//   window_driver.exe - shown              waits (a minute at most) for a calculator
//                                          window of any process; 0 once there is one
//   window_driver.exe - exit               File > Exit on every calculator window
#include <cstdio>
#include <exception>
#include <string>

#include "form1_driver.h"
#include "win32/ids.h"
#include "win32/wide_text.h"

namespace {

// The window's rectangle off the screen, written as a bottom-up 24-bit BMP.
bool WritePicture(HWND window, const wchar_t* path) {
    RECT r{};
    GetWindowRect(window, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    SelectObject(copy, old);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = w;
    info.biHeight = h;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    const DWORD stride = static_cast<DWORD>((w * 3 + 3) & ~3);
    std::string pixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h), '\0');
    const int rows = GetDIBits(copy, bitmap, 0, static_cast<UINT>(h), pixels.data(),
                               reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    if (rows != h) return false;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    FILE* out = _wfopen(path, L"wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                         std::fwrite(&info, sizeof info, 1, out) == 1 &&
                         std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
    return std::fclose(out) == 0 && written;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 3) return 64;
    const std::wstring mode = argv[2];
    if (mode == L"shown") {
        for (int i = 0; i < 6000; ++i) {
            if (FindWindowW(win32::kForm1Class, nullptr) != nullptr) return 0;
            Sleep(10);
        }
        return 1;
    }
    if (mode == L"exit") {
        const UINT exitItem = static_cast<UINT>(win32::MenuId("mnuExitItem"));
        for (HWND w = FindWindowW(win32::kForm1Class, nullptr); w != nullptr;
             w = FindWindowExW(nullptr, w, win32::kForm1Class, nullptr)) {
            PostMessageW(w, WM_COMMAND, exitItem, 0);
        }
        return 0;
    }
    try {
        win32::testing::Form1Driver d(argv[1]);
        d.SetText("Text1", "120");
        d.SetText("Combo2", "25.0");
        d.SetText("Combo1", "0.8500");
        if (!d.Click("Command3").empty() || d.Text("Label10") != "0.9917") {
            std::printf("the calculation failed\n");
            return 1;
        }
        if (mode == L"picture") {
            if (argc != 4) return 64;
            SetForegroundWindow(d.Window());
            return WritePicture(d.Window(), argv[3]) ? 0 : 1;
        }
        const auto shown = d.Menu("mnuPintItem");
        std::printf("messages %zu\n", shown.size());
        for (const auto& m : shown)
            std::printf("message %s: %s\n", m.title.c_str(), m.prompt.c_str());
        bool restored = d.Text("Label10") == "0.9917" && d.Text("Combo1") == "0.8500";
        for (const char* name : {"Command1", "Command2", "Command3", "Combo1", "Combo2"}) {
            restored = restored && IsWindowVisible(d.Child(name));
        }
        restored = restored && (GetWindowLongPtrW(d.Child("Label10"), GWL_STYLE) & WS_BORDER) != 0;
        std::printf("restored %s\n", restored ? "yes" : "no");
        return 0;
    } catch (const std::exception& e) {
        std::printf("error %s\n", e.what());
        return 1;
    }
}

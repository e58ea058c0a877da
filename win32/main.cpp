// table54b.exe: the calculator window on Windows.

#include <exception>

#include "win32/form1_window.h"
#include "win32/wide_text.h"
#include "win32/win.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&common);
    try {
        win32::Form1Window form(instance, {}, show);
        MSG msg{};
        while (form.Running() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (form.Navigate(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        return 0;
    } catch (const std::exception& e) {
        MessageBoxW(nullptr, win32::Wide(e.what()).c_str(), L"TABLE 54B", MB_OK);
        return 1;
    }
}

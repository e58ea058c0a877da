#pragma once

// For the programs that start table54b.exe and drive or time it from outside (Windows).

#include <windows.h>

#include <string_view>

namespace win32::testing {

// The process's visible top-level window of a window class, or nullptr while it has none.
inline HWND VisibleWindowOf(DWORD process, const wchar_t* windowClass) {
    struct Search {
        DWORD process;
        std::wstring_view windowClass;
        HWND found = nullptr;
    } search{process, windowClass};
    EnumWindows(
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            DWORD owner = 0;
            GetWindowThreadProcessId(hwnd, &owner);
            wchar_t name[64] = {};
            GetClassNameW(hwnd, name, 64);
            if (owner != s->process || s->windowClass != name || !IsWindowVisible(hwnd)) {
                return TRUE;
            }
            s->found = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace win32::testing

#pragma once

// The object behind a window of ours: given to CreateWindowExW as its creation parameter,
// kept in the window's user data, found again for every message.

#include "win32/win.h"

namespace win32 {

// The window's object, or nullptr for the messages before WM_NCCREATE.
template <typename T>
T* WindowObject(HWND hwnd, UINT message, LPARAM lp) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        return self;
    }
    return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

}  // namespace win32

#include "win32/about_window.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "about/load_texts.h"
#include "about/sys_info.h"
#include "form/placement.h"
#include "form/window_description.h"
#include "win32/dialog_font.h"
#include "win32/ids.h"
#include "win32/resource.h"
#include "win32/wide_text.h"
#include "win32/win32_platform.h"
#include "win32/window_object.h"

namespace win32 {
namespace {

constexpr int kPictureSize = 64;

}  // namespace

std::wstring VersionCaption() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0) return L"Version";
    std::vector<unsigned char> data(size);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoW(path, 0, size, data.data()) ||
        !VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
        return L"Version";
    }
    return Wide(about::LoadTexts(HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                                 HIWORD(fixed->dwFileVersionLS))
                    .version);
}

AboutWindow::~AboutWindow() { Close(); }

void AboutWindow::Close() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

void AboutWindow::Show(int dpi, HFONT font) {
    if (hwnd_ == nullptr) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        if (!GetClassInfoExW(instance_, kAboutClass, &wc)) {
            wc.lpfnWndProc = &AboutWindow::Proc;
            wc.hInstance = instance_;
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
            wc.lpszClassName = kAboutClass;
            wc.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(kAppIcon));
            RegisterClassExW(&wc);
        }
        const form::Twips& at = form::kAboutWindow.place;
        const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        const DWORD exStyle = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME;
        RECT frame{0, 0, ScaledTwips(at.width, dpi), ScaledTwips(at.height, dpi)};
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
        int x = ScaledTwips(at.left, dpi), y = ScaledTwips(at.top, dpi);
        const int w = frame.right - frame.left, h = frame.bottom - frame.top;
        const form::ScreenRect on = form::OnScreen({x, y, w, h}, WorkArea());
        x = on.left;
        y = on.top;
        hwnd_ = CreateWindowExW(exStyle, kAboutClass, Wide(form::kAboutWindow.caption).c_str(),
                                style, x, y, w, h, nullptr, nullptr, instance_, this);
        if (hwnd_ == nullptr) return;
        Build(dpi, font);
        ShowWindow(hwnd_, SW_SHOWNORMAL);
    }
    SetForegroundWindow(hwnd_);
    BringWindowToTop(hwnd_);
}

void AboutWindow::Build(int dpi, HFONT font) {
    auto scale = [dpi](int twips) { return ScaledTwips(twips, dpi); };
    // OK is the dialog manager's IDOK, so that Enter and Escape reach it.
    auto idOf = [](const form::ControlRow& row) {
        return row.role == form::AboutRole::Close ? IDOK
                                                  : ControlId(form::kAboutControls, row.name);
    };
    for (const form::ControlRow& row : form::kAboutControls) {
        const int id = idOf(row);
        const int x = scale(row.place.left), y = scale(row.place.top);
        int w = scale(row.place.width), h = std::max(1, scale(row.place.height));
        const wchar_t* cls = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        std::wstring text = Wide(row.text);
        switch (row.kind) {
            case form::Kind::ShadowLine:
                style |= SS_GRAYRECT;
                break;
            case form::Kind::HighlightLine:
                style |= SS_WHITERECT;
                break;
            case form::Kind::Label:
                style |= SS_NOPREFIX | (row.align == form::Align::Center ? SS_CENTER : SS_LEFT);
                if (row.role == form::AboutRole::Title) text = Wide(about::kApplicationTitle);
                if (row.role == form::AboutRole::Version) text = VersionCaption();
                break;
            case form::Kind::PictureBox:
                style |= SS_ICON | SS_CENTERIMAGE | SS_SUNKEN | WS_TABSTOP;
                w = h = MulDiv(kPictureSize + 8, dpi, 96);
                break;
            case form::Kind::CommandButton:
                cls = L"BUTTON";
                style |= WS_TABSTOP | (row.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
                break;
            default:
                continue;
        }
        HWND child =
            CreateWindowExW(0, cls, text.c_str(), style, x, y, w, h, hwnd_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (row.kind == form::Kind::PictureBox) {
            picture_ = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kAppIcon),
                                                     IMAGE_ICON, MulDiv(kPictureSize, dpi, 96),
                                                     MulDiv(kPictureSize, dpi, 96), 0));
            SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(picture_), 0);
        }
        if (row.kind == form::Kind::Label && row.sizesItself) {
            // A caption that sizes itself keeps its left edge, as the window's own do.
            const SIZE size = TextSize(child, font, text);
            SetWindowPos(child, nullptr, x, y, size.cx, size.cy, SWP_NOZORDER);
        }
    }
    HWND after = HWND_TOP;
    for (const form::ControlRow* row : form::TabOrder(form::kAboutControls)) {
        const HWND child = GetDlgItem(hwnd_, idOf(*row));
        SetWindowPos(child, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = child;
    }
    SetFocus(GetDlgItem(hwnd_, IDOK));
}

LRESULT CALLBACK AboutWindow::Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    auto* self = WindowObject<AboutWindow>(hwnd, message, lp);
    if (self == nullptr) return DefWindowProcW(hwnd, message, wp, lp);
    if (message == WM_NCCREATE) self->hwnd_ = hwnd;
    return self->Handle(message, wp, lp);
}

LRESULT AboutWindow::Handle(UINT message, WPARAM wp, LPARAM lp) {
    const HWND hwnd = hwnd_;
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wp);
            if (id == IDOK || id == IDCANCEL) {  // OK, Enter and Escape: the box goes
                Close();
                return 0;
            }
            const form::ControlRow& sysInfo = form::AboutRowOf(form::AboutRole::SystemInfo);
            if (id == ControlId(form::kAboutControls, sysInfo.name)) RunSysInfo();
            return 0;
        }
        case WM_CLOSE:
            Close();
            return 0;
        case WM_ACTIVATE:
            // Back from a message box, another window or the system information tool: the
            // focus where it was.
            if (LOWORD(wp) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus != nullptr && IsChild(hwnd, focus)) lastFocus_ = focus;
            } else if (lastFocus_ != nullptr && IsWindow(lastFocus_) && IsChild(hwnd, lastFocus_)) {
                SetFocus(lastFocus_);
                return 0;
            }
            break;
        case WM_NCDESTROY:
            if (picture_ != nullptr) DestroyIcon(picture_);
            picture_ = nullptr;
            hwnd_ = nullptr;
            if (closed_) closed_();
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wp, lp);
}

void AboutWindow::RunSysInfo() {
    const auto registry = about::SystemRegistry();
    const auto probe = about::SystemFileProbe();
    const auto launcher = about::SystemLauncher();
    Win32MessageBox notice(hwnd_);
    const HWND focus = GetFocus();
    about::StartSysInfo({*registry, *probe, *launcher, notice});
    // Back from its message: the focus where it was, as after the calculator's own.
    if (focus != nullptr && IsWindow(focus) && IsChild(hwnd_, focus)) SetFocus(focus);
}

}  // namespace win32

#pragma once

// frmAbout on Win32, made from the box's description: modeless, out of the task bar, no
// minimise or maximise box, OK the default button with the focus, Escape closes it. One box
// at a time: a second Show brings it forward.

#include <functional>
#include <memory>

#include "about/registry.h"
#include "about/sys_info.h"
#include "win32/win.h"

namespace win32 {

class AboutWindow {
  public:
    explicit AboutWindow(HINSTANCE instance) : instance_(instance) {}
    ~AboutWindow();
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

    void Show(int dpi, HFONT font);
    // Called once the box has gone, however it was closed.
    void OnClosed(std::function<void()> closed) { closed_ = std::move(closed); }
    HWND Handle() const { return hwnd_; }
    void Close();

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    LRESULT Handle(UINT message, WPARAM wp, LPARAM lp);
    void Build(int dpi, HFONT font);
    void RunSysInfo();

    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
    HICON picture_ = nullptr;
    HWND lastFocus_ = nullptr;  // the control that had the focus when the box was left
    std::function<void()> closed_;
};

// "Version 2.1.0": the major, minor and revision of this program's VERSIONINFO.
std::wstring VersionCaption();

}  // namespace win32

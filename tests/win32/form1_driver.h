#pragma once

// Drives the real table54b.exe from outside, as an automation tool would: window messages
// only (WM_SETTEXT, WM_GETTEXT, BM_CLICK, BM_SETCHECK, WM_COMMAND of the menu ids), and
// the program's message boxes found among its windows, read and answered.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win32/win.h"

namespace win32::testing {

struct Shown {
    std::string title, prompt;
};

class Form1Driver {
  public:
    // Starts the program and waits for its window; throws std::runtime_error if it does not
    // come.
    explicit Form1Driver(const std::wstring& program);
    ~Form1Driver();  // File > Exit, then waits for the process
    Form1Driver(const Form1Driver&) = delete;
    Form1Driver& operator=(const Form1Driver&) = delete;

    HWND Window() const { return window_; }
    HWND Child(std::string_view name) const;
    std::string Text(std::string_view name) const;
    void SetText(std::string_view name, std::string_view text) const;
    void SetChecked(std::string_view name, bool checked) const;  // silently, as a test does
    bool IsChecked(std::string_view name) const;

    // A click or a menu command, run to its end; the message boxes it shows are answered
    // with OK and returned in order.
    std::vector<Shown> Click(std::string_view name);
    std::vector<Shown> Menu(std::string_view item);
    // The same for a button of another of the program's windows (the About box's).
    std::vector<Shown> Press(HWND button);

    // The control with the keyboard focus in the program's window, or null.
    HWND Focus() const;
    // A key pressed and released on the control with the focus, as the keyboard sends it
    // (through the program's message loop); returns once the program has taken it.
    void Key(UINT key);
    // Tab pressed until the focus is on `target`, at most once round the window.
    void TabTo(HWND target);
    // The same with Alt held: Alt down, the key down and up, Alt up, as the keyboard sends
    // them.
    void AltKey(UINT key);
    // A window command (SC_MINIMIZE, SC_RESTORE), as the title bar's buttons send it, run
    // through the program's queue.
    void SystemCommand(WPARAM command);
    // Whether the program's menu bar is in menu mode (a menu highlighted or open).
    bool InMenuMode() const;
    // Whether the program still runs, waiting up to `patience_ms` for it to end.
    bool RunsAfter(DWORD patience_ms) const;

    // A top-level window of the program's of this class, or null.
    HWND FindOwnWindow(const wchar_t* cls) const;
    DWORD ProcessId() const { return process_.dwProcessId; }

  private:
    // Returns once the program has taken every message posted before.
    void WaitForTheQueue() const;
    std::vector<Shown> RunToEnd(HWND target, UINT message, WPARAM wp, LPARAM lp);

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

std::string WindowText(HWND hwnd);  // through WM_GETTEXT, as a driver reads it

}  // namespace win32::testing

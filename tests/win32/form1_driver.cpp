#include "form1_driver.h"

#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>

#include "form/window_description.h"
#include "process_window.h"
#include "win32/ids.h"
#include "win32/wide_text.h"

namespace win32::testing {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::minutes(2);  // a bound for a hung program only

void CALLBACK Done(HWND, UINT, ULONG_PTR data, LRESULT) { *reinterpret_cast<bool*>(data) = true; }

}  // namespace

std::string WindowText(HWND hwnd) {
    const auto length = static_cast<std::size_t>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    const auto got = static_cast<std::size_t>(
        SendMessageW(hwnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data())));
    text.resize(got);
    return Utf8(text);
}

Form1Driver::Form1Driver(const std::wstring& program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process_)) {
        throw std::runtime_error("table54b.exe could not be started");
    }
    const auto until = Clock::now() + kPatience;
    while ((window_ = FindOwnWindow(kForm1Class)) == nullptr) {
        if (Clock::now() > until || WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0) {
            throw std::runtime_error("table54b.exe showed no window");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    WaitForInputIdle(process_.hProcess, 60000);
}

Form1Driver::~Form1Driver() {
    if (window_ != nullptr && IsWindow(window_)) {
        PostMessageW(window_, WM_COMMAND, static_cast<WPARAM>(MenuId("mnuExitItem")), 0);
    }
    if (WaitForSingleObject(process_.hProcess, 120000) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND Form1Driver::FindOwnWindow(const wchar_t* cls) const {
    return VisibleWindowOf(process_.dwProcessId, cls);
}

HWND Form1Driver::Child(std::string_view name) const {
    return GetDlgItem(window_, ControlId(form::kForm1Controls, name));
}

std::string Form1Driver::Text(std::string_view name) const { return WindowText(Child(name)); }

void Form1Driver::SetText(std::string_view name, std::string_view text) const {
    const std::wstring wide = Wide(text);
    SendMessageW(Child(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void Form1Driver::SetChecked(std::string_view name, bool checked) const {
    SendMessageW(Child(name), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Form1Driver::IsChecked(std::string_view name) const {
    return SendMessageW(Child(name), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

HWND Form1Driver::Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

void Form1Driver::Key(UINT key) {
    const HWND target = Focus() != nullptr ? Focus() : window_;
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    WaitForTheQueue();
}

void Form1Driver::TabTo(HWND target) {
    for (int i = 0; i < 12 && Focus() != target; ++i) Key(VK_TAB);
}

void Form1Driver::AltKey(UINT key) {
    const HWND target = Focus() != nullptr ? Focus() : window_;
    constexpr LPARAM kAltDown = 1 | (1 << 29);  // the context code: Alt is down
    PostMessageW(target, WM_SYSKEYDOWN, VK_MENU, kAltDown);
    PostMessageW(target, WM_SYSKEYDOWN, key, kAltDown);
    PostMessageW(target, WM_SYSKEYUP, key, static_cast<LPARAM>(0xE0000001u));
    PostMessageW(target, WM_SYSKEYUP, VK_MENU, static_cast<LPARAM>(0xC0000001u));
    WaitForTheQueue();
}

void Form1Driver::SystemCommand(WPARAM command) {
    PostMessageW(window_, WM_SYSCOMMAND, command, 0);
    WaitForTheQueue();
}

bool Form1Driver::InMenuMode() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info)) return false;
    return (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0;
}

void Form1Driver::WaitForTheQueue() const {
    // Everything posted before is taken once a mark posted after it has come through the queue
    // (a sent message would overtake them): "mt to m3" drawn pressed, then released again.
    const HWND mark = Child("Command1");
    PostMessageW(mark, BM_SETSTATE, TRUE, 0);
    const auto until = Clock::now() + kPatience;
    while ((SendMessageW(mark, BM_GETSTATE, 0, 0) & BST_PUSHED) == 0) {
        if (Clock::now() > until) throw std::runtime_error("the program did not take the key");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    SendMessageW(mark, BM_SETSTATE, FALSE, 0);
}

bool Form1Driver::RunsAfter(DWORD patience_ms) const {
    return WaitForSingleObject(process_.hProcess, patience_ms) == WAIT_TIMEOUT;
}

std::vector<Shown> Form1Driver::Click(std::string_view name) {
    return RunToEnd(Child(name), BM_CLICK, 0, 0);
}

std::vector<Shown> Form1Driver::Press(HWND button) { return RunToEnd(button, BM_CLICK, 0, 0); }

std::vector<Shown> Form1Driver::Menu(std::string_view item) {
    return RunToEnd(window_, WM_COMMAND, static_cast<WPARAM>(MenuId(item)), 0);
}

std::vector<Shown> Form1Driver::RunToEnd(HWND target, UINT message, WPARAM wp, LPARAM lp) {
    // Sent with a callback: the call returns at once, and the callback comes once the
    // program's handler has returned, message boxes and all.
    bool done = false;
    if (!SendMessageCallbackW(target, message, wp, lp, &Done, reinterpret_cast<ULONG_PTR>(&done))) {
        throw std::runtime_error("the message could not be sent");
    }
    std::vector<Shown> shown;
    std::set<HWND> answered;
    const auto until = Clock::now() + kPatience;
    while (!done) {
        if (Clock::now() > until) throw std::runtime_error("the program did not answer");
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        if (done) break;
        const HWND box = FindOwnWindow(L"#32770");
        if (box != nullptr && !answered.contains(box)) {
            answered.insert(box);
            shown.push_back({WindowText(box), WindowText(GetDlgItem(box, 0xFFFF))});
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
        } else if (box == nullptr) {
            answered.clear();  // a later box may reuse a handle
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return shown;
}

}  // namespace win32::testing

// table54b.exe: the calculator window on Windows.

#include <exception>
#include <string>

#include "table54b/version.h"
#include "win32/form1_window.h"
#include "win32/wide_text.h"
#include "win32/win.h"
// after windows.h
#include <shellapi.h>

namespace {

constexpr char kUsage[] = "usage: table54b [--help | --version]";
constexpr char kHelp[] =
    "table54b: the TABLE 54B calculator window: the volume correction factor of Table 54B\r\n"
    "(1980 Petroleum Measurement Tables, generalized products), the volume at 15 C and the\r\n"
    "mass, File > Print of the window, and its About box.\r\n"
    "\r\n"
    "  -h, --help     print this help and exit\r\n"
    "  --version      print the version and exit\r\n"
    "\r\n"
    "The same calculation from the command line: table54b-cli.exe.\r\n";

// An answer that needs no window: where the program's output goes (a file, a pipe, the
// console it was started from), or in a message box when it has none.
int Answer(const std::string& text, int status) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const bool redirected =
        out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN;
    if (!redirected && AttachConsole(ATTACH_PARENT_PROCESS)) {
        out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                          nullptr);
        DWORD written = 0;
        const std::wstring wide = win32::Wide(text);
        const bool done =
            out != INVALID_HANDLE_VALUE &&
            WriteConsoleW(out, wide.c_str(), static_cast<DWORD>(wide.size()), &written, nullptr);
        if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
        if (done) return status;
    } else if (redirected) {
        DWORD written = 0;
        const bool done =
            WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
            written == text.size();
        return done ? status : 74;
    }
    MessageBoxW(nullptr, win32::Wide(text).c_str(), L"TABLE 54B", MB_OK);
    return status;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; args != nullptr && i < count; ++i) {
        const std::string arg = win32::Utf8(args[i]);
        int answered = -1;
        if (arg == "--help" || arg == "-h" || arg == "/?") {
            answered = Answer(std::string(kUsage) + "\r\n\r\n" + kHelp, 0);
        } else if (arg == "--version") {
            answered = Answer("table54b " TABLE54B_VERSION "\r\n", 0);
        } else if (arg.size() > 2 && arg.starts_with("--")) {
            answered = Answer("table54b: unknown option \"" + arg + "\"\r\n" + kUsage + "\r\n", 64);
        }
        if (answered >= 0) {
            LocalFree(args);
            return answered;
        }
    }
    if (args != nullptr) LocalFree(args);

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

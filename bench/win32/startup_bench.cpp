// Start-up of table54b.exe against the bare window program, as whole processes started the
// same way, in turns: from CreateProcess to the window shown and painted (its class found
// visible and the program idle for input). The time to exit is not counted.
//   startup_bench.exe TABLE54B.EXE BARE.EXE ROUNDS  -> medians and "startup_wine=RATIO"
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "process_timing.h"
#include "process_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds to a shown window; negative when it never came.
double StartOnce(const std::wstring& program, const wchar_t* cls) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = L"\"" + program + L"\"";
    Clock::time_point started;
    // A start refused now and then on a loaded machine is said and tried again, a few times.
    for (int attempt = 1;; ++attempt) {
        started = Clock::now();
        if (CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           nullptr, &startup, &process)) {
            break;
        }
        std::printf("%ls cannot be started (error %lu)\n", program.c_str(), GetLastError());
        if (attempt == 3) return -1;
        Sleep(500);
    }
    HWND found = nullptr;
    while ((found = win32::testing::VisibleWindowOf(process.dwProcessId, cls)) == nullptr &&
           Clock::now() - started < std::chrono::seconds(60)) {
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) {
            DWORD status = 0;
            GetExitCodeProcess(process.hProcess, &status);
            std::printf("%ls ended (status %lu) before its window came\n", program.c_str(), status);
            break;
        }
        std::this_thread::yield();
    }
    if (found == nullptr) std::printf("%ls: no window\n", program.c_str());
    WaitForInputIdle(process.hProcess, 60000);  // its first paint is done
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (found != nullptr) PostMessageW(found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return found != nullptr ? ms : -1;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 4) return 64;
    const int rounds = std::max(1, _wtoi(argv[3]));
    std::vector<double> form1, bare;
    for (int i = 0; i < rounds; ++i) {
        const double f = StartOnce(bench::WindowsPath(argv[1]), L"Table54B.Form1");
        const double b = StartOnce(bench::WindowsPath(argv[2]), L"Table54B.Bare");
        if (f < 0 || b < 0) {
            std::printf("a window did not come\n");
            return 1;
        }
        form1.push_back(f);
        bare.push_back(b);
    }
    std::printf("bare: median %.1f ms\nform1: median %.1f ms\n", bench::Median(bare),
                bench::Median(form1));
    std::printf("startup_wine=%.2f\n", bench::Median(form1) / bench::Median(bare));
    return 0;
}

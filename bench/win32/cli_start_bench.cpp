// Start of table54b-cli.exe (--version) against its floor, a console program writing the same
// line with no GUI library, as whole processes in turns: from CreateProcess to its exit, the
// output read through a pipe and compared first.
//   cli_start_bench.exe TABLE54B-CLI.EXE FLOOR.EXE ROUNDS  -> medians and "cli_start_wine=RATIO"
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "process_timing.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double ms = -1;
    std::string output;
};

Run StartOnce(const std::wstring& program, const std::wstring& arguments) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return {};
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    std::wstring line = L"\"" + program + L"\"" + arguments;
    const Clock::time_point started = Clock::now();
    const BOOL made = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                     CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    Run run;
    if (!made) {
        CloseHandle(readEnd);
        return run;
    }
    char buffer[256];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        run.output.append(buffer, got);
    }
    WaitForSingleObject(process.hProcess, 60000);
    run.ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    CloseHandle(readEnd);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 4) return 64;
    const int rounds = std::max(1, _wtoi(argv[3]));
    std::vector<double> cli, floor;
    for (int i = 0; i < rounds; ++i) {
        const Run c = StartOnce(bench::WindowsPath(argv[1]), L" --version");
        const Run f = StartOnce(bench::WindowsPath(argv[2]), L"");
        if (c.ms < 0 || f.ms < 0) {
            std::printf("a program could not be started\n");
            return 1;
        }
        if (c.output != f.output) {
            std::printf("the floor writes other bytes than the program: no ratio\n");
            return 1;
        }
        cli.push_back(c.ms);
        floor.push_back(f.ms);
    }
    std::printf("floor: median %.1f ms\ncli: median %.1f ms\n", bench::Median(floor),
                bench::Median(cli));
    std::printf(
        "cli_start_wine=%.2f (table54b-cli.exe --version against a console program "
        "writing the same line with no GUI library; outputs compared first)\n",
        bench::Median(cli) / bench::Median(floor));
    return 0;
}

#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace about::testing {

// Waits for a file to appear, up to two minutes: a program started on a loaded machine
// (under Wine, say) may take seconds to run its first line.
inline bool Appears(const std::filesystem::path& file) {
    for (int i = 0; i < 1200; ++i) {
        if (std::filesystem::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The marks record_start leaves beside itself. It is released when the test is done with it,
// so it never outlives its test however long it was told to wait.
struct StartedProgram {
    ~StartedProgram() { std::ofstream(Mark(".release")) << "go\n"; }

    std::filesystem::path program;
    std::filesystem::path Mark(const char* suffix) const { return program.string() + suffix; }
    bool WasStarted() const { return Appears(Mark(".started")); }
    bool IsStillRunning() const { return !std::filesystem::exists(Mark(".done")); }
    bool EndsWhenReleased() const {
        std::ofstream(Mark(".release")) << "go\n";
        return Appears(Mark(".done"));
    }
};

}  // namespace about::testing

#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace about::testing {

// Waits up to 20 s for a file to appear.
inline bool Appears(const std::filesystem::path& file) {
    for (int i = 0; i < 200; ++i) {
        if (std::filesystem::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The marks record_start leaves beside itself.
struct StartedProgram {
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

// A stand-in for the system information program: started with no arguments, it writes
// "<its own path>.started", waits up to two minutes for "<its own path>.release", then writes
// "<its own path>.done". The tests see from this that it was started, and not waited for.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <climits>
#endif

namespace {

std::string OwnPath() {
#ifdef _WIN32
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
#else
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
#endif
}

}  // namespace

int main() {
    const std::string self = OwnPath();
    if (self.empty()) return 1;
    std::ofstream(self + ".started") << "started\n";
    for (int i = 0; i < 1200; ++i) {  // two minutes at most; its test releases it sooner
        if (std::ifstream(self + ".release")) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::ofstream(self + ".done") << "done\n";
    return 0;
}

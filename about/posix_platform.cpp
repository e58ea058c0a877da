// The About box's platform on Linux and other POSIX systems: no registry (a stand-in that
// knows the system information programs), stat for the probe, posix_spawn to start.
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "about/stand_in_registry.h"
#include "about/sys_info.h"

extern char** environ;

namespace about {
namespace {

bool SameKeyName(std::string_view a, std::string_view b) {  // registry names ignore case
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool IsInstalledProgram(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

constexpr KeyHandle kMsinfoHandle = 1;

class PosixFileProbe : public FileProbe {
  public:
    bool IsNormalFile(const std::string& path) override {
        if (path.find_first_of("*?") != std::string::npos) return false;
        struct stat info {};
        return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }
};

// Starts the program with posix_spawn, which reports a failed exec as its result, in a
// session of its own. It is not waited for: programs started earlier are reaped, without
// blocking, at the next start and when the launcher goes.
class PosixLauncher : public ProgramLauncher {
  public:
    ~PosixLauncher() override { Reap(); }

    void Start(const std::string& path) override {
        Reap();
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
        pid_t pid = 0;
        const int error = posix_spawn(&pid, path.c_str(), nullptr, &attributes, argv, environ);
        posix_spawnattr_destroy(&attributes);
        if (error != 0) throw LaunchError(path + ": " + std::strerror(error));
        started_.push_back(pid);
    }

  private:
    void Reap() {
        std::erase_if(started_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    }
    std::vector<pid_t> started_;
};

}  // namespace

Status StandInRegistry::OpenKey(KeyRoot root, std::string_view name, std::uint32_t,
                                KeyHandle& key) {
    if (root != kLocalMachine || !SameKeyName(name, kMsinfoKey)) return kFileNotFound;
    for (const std::string& candidate : candidates_) {
        if (IsInstalledProgram(candidate)) {
            program_ = candidate;
            key = kMsinfoHandle;
            return kSuccess;
        }
    }
    return kFileNotFound;
}

Status StandInRegistry::QueryValue(KeyHandle key, std::string_view name, std::uint32_t& type,
                                   std::uint8_t* data, std::uint32_t& size) {
    if (key != kMsinfoHandle || !SameKeyName(name, "PATH")) return kFileNotFound;
    type = kString;
    const auto needed = static_cast<std::uint32_t>(program_.size() + 1);  // with terminator
    const std::uint32_t room = size;
    size = needed;
    if (needed > room) return kMoreData;
    std::memcpy(data, program_.c_str(), needed);
    return kSuccess;
}

Status StandInRegistry::CloseKey(KeyHandle) { return kSuccess; }

std::unique_ptr<Registry> SystemRegistry() { return std::make_unique<StandInRegistry>(); }
std::unique_ptr<FileProbe> SystemFileProbe() { return std::make_unique<PosixFileProbe>(); }
std::unique_ptr<ProgramLauncher> SystemLauncher() { return std::make_unique<PosixLauncher>(); }

}  // namespace about

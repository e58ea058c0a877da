// The About box's platform on Linux and other POSIX systems: no registry (a stand-in that
// knows the system information programs), stat for the probe, fork and exec to start.
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "about/stand_in_registry.h"
#include "about/sys_info.h"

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

// Starts the program detached from this one (a child that forks it and leaves, so that no
// zombie is left behind); a pipe closed on exec tells whether the exec itself worked.
class PosixLauncher : public ProgramLauncher {
  public:
    void Start(const std::string& path) override {
        int report[2];
        if (pipe2(report, O_CLOEXEC) != 0) throw LaunchError(std::strerror(errno));
        char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
        const pid_t child = fork();
        if (child < 0) {
            const int error = errno;
            close(report[0]);
            close(report[1]);
            throw LaunchError(std::strerror(error));
        }
        if (child == 0) {
            close(report[0]);
            setsid();
            const pid_t program = fork();
            if (program != 0) {
                if (program < 0) Report(report[1], errno);
                _exit(program < 0 ? 1 : 0);
            }
            execv(path.c_str(), argv);
            Report(report[1], errno);
            _exit(127);
        }
        close(report[1]);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        int error = 0;
        ssize_t n = 0;
        while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
        }
        close(report[0]);
        if (n > 0) throw LaunchError(path + ": " + std::strerror(error));
    }

  private:
    static void Report(int fd, int error) {
        [[maybe_unused]] const ssize_t written = write(fd, &error, sizeof error);
    }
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

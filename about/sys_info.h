#pragma once

#include <string>
#include <string_view>

#include "about/registry.h"
#include "form/message_box.h"

namespace about {

// "A normal file exists at this path": no directory, no wildcard pattern.
class FileProbe {
  public:
    virtual ~FileProbe() = default;
    virtual bool IsNormalFile(const std::string& path) = 0;
};

class LaunchError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Starts the program at a full path, exactly that file (no shell, no command line parsed
// for arguments), in a normal window that takes the focus; does not wait for it. Throws
// LaunchError when it cannot be started.
class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;
    virtual void Start(const std::string& path) = 0;
};

inline constexpr char kApplicationTitle[] = "TABLE 54B";
inline constexpr char kSysInfoUnavailable[] = "System Information Is Unavailable At This Time";
inline constexpr char kMsinfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kMsinfoLocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";

struct SysInfoPlatform {
    Registry& registry;
    FileProbe& probe;
    ProgramLauncher& launcher;
    form::MessageBox& notice;
};

// The System Info button: the program named by the registry, started, or the one message.
void StartSysInfo(const SysInfoPlatform& platform);

// The real probe and launcher of this platform.
std::unique_ptr<FileProbe> SystemFileProbe();
std::unique_ptr<ProgramLauncher> SystemLauncher();

}  // namespace about

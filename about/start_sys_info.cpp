#include <exception>

#include "about/sys_info.h"

namespace about {

void StartSysInfo(const SysInfoPlatform& p) {
    // Any error in steps 1 to 4 ends at step 5.
    try {
        // 1. the program's full path
        std::string path;
        if (!GetKeyValue(p.registry, kLocalMachine, kMsinfoKey, "PATH", path)) {
            // 2. its folder
            if (!GetKeyValue(p.registry, kLocalMachine, kMsinfoLocationKey, "MSINFO", path)) {
                return p.notice.Show(kApplicationTitle, kSysInfoUnavailable);
            }
            // 3. the program in that folder, if it is there
            const std::string candidate = path + "\\MSINFO32.EXE";
            if (!p.probe.IsNormalFile(candidate)) {
                return p.notice.Show(kApplicationTitle, kSysInfoUnavailable);
            }
            path = candidate;
        }
        // 4. started; the box stays open
        p.launcher.Start(path);
        return;
    } catch (const std::exception&) {
    }
    // 5.
    p.notice.Show(kApplicationTitle, kSysInfoUnavailable);
}

}  // namespace about

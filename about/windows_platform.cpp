// The About box's platform on Windows: advapi32's registry functions, bound by name on
// first use; FindFirstFileA for the probe; CreateProcessA to start.
#include <windows.h>

#include <string>

#include "about/sys_info.h"

namespace about {
namespace {

using OpenKeyFn = LONG(WINAPI*)(HKEY, LPCSTR, DWORD, REGSAM, PHKEY);
using QueryValueFn = LONG(WINAPI*)(HKEY, LPCSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
using CloseKeyFn = LONG(WINAPI*)(HKEY);

// A failure to bind is an error of the lookup in progress.
template <typename Fn>
Fn Bind(Fn& slot, const char* name) {
    if (slot == nullptr) {
        HMODULE advapi = LoadLibraryA("advapi32.dll");
        if (advapi == nullptr) throw RegistryError("advapi32 cannot be loaded");
        FARPROC address = GetProcAddress(advapi, name);
        if (address == nullptr) throw RegistryError(std::string(name) + " cannot be bound");
        slot = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(address));
    }
    return slot;
}

HKEY AsHkey(KeyRoot root) {  // the 32-bit number, sign-extended as Windows' own roots are
    return reinterpret_cast<HKEY>(static_cast<INT_PTR>(static_cast<std::int32_t>(root)));
}

class AdvapiRegistry : public Registry {
  public:
    Status OpenKey(KeyRoot root, std::string_view name, std::uint32_t access,
                   KeyHandle& key) override {
        HKEY opened = nullptr;
        const LONG status = Bind(open_, "RegOpenKeyExA")(AsHkey(root), std::string(name).c_str(), 0,
                                                         access, &opened);
        key = reinterpret_cast<KeyHandle>(opened);
        return status;
    }
    Status QueryValue(KeyHandle key, std::string_view name, std::uint32_t& type, std::uint8_t* data,
                      std::uint32_t& size) override {
        DWORD valueType = 0;
        DWORD bytes = size;
        const LONG status =
            Bind(query_, "RegQueryValueExA")(reinterpret_cast<HKEY>(key), std::string(name).c_str(),
                                             nullptr, &valueType, data, &bytes);
        type = valueType;
        size = bytes;
        return status;
    }
    Status CloseKey(KeyHandle key) override {
        return Bind(close_, "RegCloseKey")(reinterpret_cast<HKEY>(key));
    }

  private:
    OpenKeyFn open_ = nullptr;
    QueryValueFn query_ = nullptr;
    CloseKeyFn close_ = nullptr;
};

class FindFileProbe : public FileProbe {
  public:
    bool IsNormalFile(const std::string& path) override {
        // FindFirstFileA expands wildcards and finds folders too: neither is a normal file.
        if (path.find_first_of("*?") != std::string::npos) return false;
        WIN32_FIND_DATAA found{};
        HANDLE search = FindFirstFileA(path.c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return false;
        FindClose(search);
        return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }
};

class CreateProcessLauncher : public ProgramLauncher {
  public:
    void Start(const std::string& path) override {
        // The application name says what runs; the command line only gives it its name.
        std::string commandLine = "\"" + path + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process)) {
            throw LaunchError(path + ": error " + std::to_string(GetLastError()));
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
};

}  // namespace

std::unique_ptr<Registry> SystemRegistry() { return std::make_unique<AdvapiRegistry>(); }
std::unique_ptr<FileProbe> SystemFileProbe() { return std::make_unique<FindFileProbe>(); }
std::unique_ptr<ProgramLauncher> SystemLauncher() {
    return std::make_unique<CreateProcessLauncher>();
}

}  // namespace about

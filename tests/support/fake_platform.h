#pragma once

#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "about/registry.h"
#include "about/sys_info.h"
#include "recording_message_box.h"

namespace about::testing {

struct Value {
    std::uint32_t type;
    std::string bytes;  // as stored, a string's terminator included
};

inline std::string Terminated(const std::string& text) { return text + std::string(1, '\0'); }

// Keys by name, each with its values, answered with advapi32's codes: a missing key or value
// is 2, a value longer than the buffer 234 with the size it needs, its buffer untouched.
// Keys named in `unbindable` throw as a function that cannot be bound does.
class FakeRegistry : public Registry {
  public:
    Status OpenKey(KeyRoot root, std::string_view name, std::uint32_t access,
                   KeyHandle& key) override {
        opened.emplace_back(name);
        accesses.push_back(access);
        if (root != kLocalMachine) return kFileNotFound;
        const auto it = keys.find(std::string(name));
        if (it == keys.end()) return kFileNotFound;
        key = next_++;
        open_[key] = it->first;
        return kSuccess;
    }
    Status QueryValue(KeyHandle key, std::string_view name, std::uint32_t& type, std::uint8_t* data,
                      std::uint32_t& size) override {
        const std::string& keyName = open_.at(key);
        queried.push_back(keyName + "|" + std::string(name));
        if (unbindable.contains(keyName)) throw RegistryError("RegQueryValueExA cannot be bound");
        const auto& values = keys.at(keyName);
        const auto it = values.find(std::string(name));
        if (it == values.end()) return kFileNotFound;
        type = it->second.type;
        const auto needed = static_cast<std::uint32_t>(it->second.bytes.size());
        const std::uint32_t room = size;
        size = needed;
        if (needed > room) return kMoreData;
        std::memcpy(data, it->second.bytes.data(), needed);
        return kSuccess;
    }
    Status CloseKey(KeyHandle key) override {
        open_.erase(key);
        return kSuccess;
    }

    std::size_t StillOpen() const { return open_.size(); }

    std::map<std::string, std::map<std::string, Value>> keys;
    std::set<std::string> unbindable;
    std::vector<std::string> opened;
    std::vector<std::uint32_t> accesses;
    std::vector<std::string> queried;

  private:
    std::map<KeyHandle, std::string> open_;
    KeyHandle next_ = 100;
};

class FakeProbe : public FileProbe {
  public:
    bool IsNormalFile(const std::string& path) override {
        probed.push_back(path);
        return files.contains(path);
    }
    std::set<std::string> files;
    std::vector<std::string> probed;
};

// Starts what exists in `programs`; anything else cannot be started.
class FakeLauncher : public ProgramLauncher {
  public:
    void Start(const std::string& path) override {
        tried.push_back(path);
        if (!programs.contains(path)) throw LaunchError("cannot start " + path);
        started.push_back(path);
    }
    std::set<std::string> programs;
    std::vector<std::string> tried;
    std::vector<std::string> started;
};

}  // namespace about::testing

#pragma once

#include <string>
#include <vector>

#include "about/registry.h"

namespace about {

// Desktop system-information programs, in the order they are looked for: a profiler of the
// hardware and the system first, as Windows' own tool is, then the desktops' own system
// overviews.
inline const std::vector<std::string> kSystemInfoPrograms = {
    "/usr/bin/hardinfo",             // System Profiler and Benchmark
    "/usr/bin/kinfocenter",          // KDE Info Center
    "/usr/bin/xfce4-about",          // Xfce's About, with its System page
    "/usr/bin/gnome-system-monitor"  // GNOME System Monitor, with its System page
};

// For a platform without a registry: the first lookup of the About box ("PATH" under the
// MSINFO key, a string) answers with the full path of the first installed program of the
// list; every other key is missing.
class StandInRegistry : public Registry {
  public:
    explicit StandInRegistry(std::vector<std::string> candidates = kSystemInfoPrograms)
        : candidates_(std::move(candidates)) {}

    Status OpenKey(KeyRoot root, std::string_view name, std::uint32_t access,
                   KeyHandle& key) override;
    Status QueryValue(KeyHandle key, std::string_view name, std::uint32_t& type, std::uint8_t* data,
                      std::uint32_t& size) override;
    Status CloseKey(KeyHandle key) override;

  private:
    std::vector<std::string> candidates_;
    std::string program_;
};

}  // namespace about

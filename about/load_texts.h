#pragma once

// What the About box's Load writes, step by step, whatever draws it: 1. its caption, "About"
// and the application's title; 2. the version as "Version major.minor.revision"; 3. the title.

#include <string>

namespace about {

struct LoadedTexts {
    std::string caption, version, title;
};

LoadedTexts LoadTexts(int major, int minor, int revision);

}  // namespace about

#pragma once

// What the calculator's command line asks for: the window, or a help or version text and
// no window. Qt's own options (-platform, -style, ...) go on to the toolkit.

#include <string>
#include <vector>

namespace app {

enum class Launch { Window, Help, Version, Unknown };

struct CommandLine {
    Launch launch = Launch::Window;
    std::string unknown;  // the option not understood, for Launch::Unknown
};

CommandLine ReadCommandLine(const std::vector<std::string>& args);

extern const char kUsage[];
extern const char kHelp[];
inline constexpr char kNoDisplay[] =
    "table54b: cannot open a display: set DISPLAY, or run it under xvfb-run";

}  // namespace app

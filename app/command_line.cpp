/*
 * Scans the arguments from left to right, and the first one recognised or refused settles the
 * result: "--version --bogus" gives Version, "--bogus --version" gives Unknown.
 */
#include "app/command_line.h"

namespace app {

// Ends its own line, since main also prints it last, after an unknown option.
const char kUsage[] = "usage: table54b [--help | --version] [Qt options]\n";

const char kHelp[] =
    "table54b: the TABLE 54B calculator window: the volume correction factor of Table 54B\n"
    "(1980 Petroleum Measurement Tables, generalized products), the volume at 15 C and the\n"
    "mass, File > Print of the window, and its About box.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Qt's own options (-platform NAME, -style NAME, ...) are passed to the toolkit. The\n"
    "same calculation from the command line: table54b-cli(1).\n";

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return {Launch::Help, ""};
        if (arg == "--version") return {Launch::Version, ""};
        // Qt's options take one dash; two dashes are ours, and we have no others.
        if (arg.size() > 2 && arg.starts_with("--")) return {Launch::Unknown, arg};
    }
    // Window, the default: single-dash options, plain words and a bare "--" pass through
    // unreported.
    return {};
}

}  // namespace app

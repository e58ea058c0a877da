#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A command line that does not fit the program's usage.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Arguments {
    std::string verb;  // calc, batch, table; or help, version
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    std::vector<std::string> files;

    bool Has(const std::string& name) const {
        return values.contains(name) || flags.contains(name);
    }
};

// Options are "--name value" or "--name=value"; "--help" and "--version" stand alone.
Arguments ParseArguments(const std::vector<std::string>& args);

// A user's text as a message repeats it: cut after `limit` bytes (never inside a
// character), with "..." after. Bytes that a terminal or a log would not show as they are
// come escaped: control bytes as \0, \t, \n, \r or \xHH, and each byte that is not part of
// well-formed UTF-8 as \xHH. The message then is one line, and nothing ends it early.
inline constexpr std::size_t kEchoLimit = 60;
std::string Echo(std::string_view text, std::size_t limit = kEchoLimit);

extern const char kUsage[];
extern const char kHelp[];

}  // namespace cli

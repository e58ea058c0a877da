#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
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

// A user's text as a message repeats it: cut after kEchoLimit bytes, with "..." after.
inline constexpr std::size_t kEchoLimit = 60;
std::string Echo(const std::string& text);

extern const char kUsage[];
extern const char kHelp[];

}  // namespace cli

#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/numeric_text.h"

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

// A command of the program, all it is in one row: its options, its line of the usage, its
// paragraph of --help, and what runs it.
struct Verb {
    std::string_view name;
    std::set<std::string> values;    // options that take a value
    std::set<std::string> flags;     // options that take none
    std::set<std::string> required;  // options that must be there
    std::size_t files;               // at most this many file arguments
    std::string_view usage;          // its synopsis, after "table54b-cli "
    std::string_view help;           // its lines of --help
    int (*run)(const Arguments& a, const calc::NumberFormat& format);
};

// Options are "--name value" or "--name=value"; "--help" and "--version" stand alone. The
// first argument names one of the verbs, or asks for help or the version.
Arguments ParseArguments(const std::vector<std::string>& args, std::span<const Verb> verbs);

std::string Usage(std::span<const Verb> verbs);
std::string Help(std::span<const Verb> verbs);

// A user's text as a message repeats it: cut after `limit` bytes (never inside a
// character), with "..." after. Bytes that a terminal or a log would not show as they are
// come escaped: control bytes as \0, \t, \n, \r or \xHH, and each byte that is not part of
// well-formed UTF-8 as \xHH. The message then is one line, and nothing ends it early.
inline constexpr std::size_t kEchoLimit = 60;
std::string Echo(std::string_view text, std::size_t limit = kEchoLimit);

}  // namespace cli

#include "cli/arguments.h"

#include <algorithm>

#include "cli/csv.h"

namespace cli {

namespace {

const char kHelpHead[] =
    "table54b-cli: the TABLE 54B calculator's own calculation from the command line\n"
    "(volume correction factors of Table 54B, 1980 Petroleum Measurement Tables,\n"
    "generalized products, to 15 C).\n"
    "\n";

const char kHelpTail[] =
    "\n"
#ifdef _WIN32
    "Numbers are read and written with the decimal separator of your regional settings\n"
    "and no grouping; --locale NAME (de-DE, en-US, C, ...) uses that locale's\n"
    "separators as the window does, without grouping unless --grouping is given.\n"
#else
    "Numbers are read and written with \".\" and no grouping; --locale NAME (de_DE,\n"
    "de_DE.UTF-8, en_US, C, ...; a locale the system has, as locale -a lists them) uses\n"
    "that locale's separators as the window does, without grouping unless --grouping is\n"
    "given.\n"
#endif
    "Ranges are written with \".\" always.\n";

}  // namespace

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// A verb's forms: each line of its usage that starts with the program's name starts one, the
// lines after it (its options, set out for the eye) continue it.
std::vector<std::string> FormsOf(const Verb& v) {
    std::vector<std::string> forms;
    std::string_view rest = v.usage;
    constexpr std::string_view kProgram = "table54b-cli ";
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = Trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (forms.empty() || line.starts_with(kProgram)) {
            if (line.starts_with(kProgram)) line.remove_prefix(kProgram.size());
            forms.emplace_back(line);
        } else {
            forms.back() += ' ';
            forms.back() += line;
        }
    }
    return forms;
}

}  // namespace

std::string Usage(std::span<const Verb> verbs) {
    // One line for each form, "or:" before all but the first: a manual page's synopsis is
    // made from exactly these lines.
    std::string usage;
    for (const Verb& v : verbs) {
        for (const std::string& form : FormsOf(v)) {
            usage += usage.empty() ? "Usage: " : "   or: ";
            usage += "table54b-cli " + form + '\n';
        }
    }
    return usage + "   or: table54b-cli --help | --version\n";
}

std::string Help(std::span<const Verb> verbs) {
    // Each verb's text starts in one column, its first line's as its others', set in lines
    // of at most 80: a manual page makes one tagged paragraph of each entry so set.
    constexpr std::size_t kWidth = 80;
    std::size_t column = 0;
    for (const Verb& v : verbs) column = std::max(column, 2 + v.name.size() + 2);
    std::string help = kHelpHead;
    for (const Verb& v : verbs) {
        std::string_view text = Trimmed(v.help);
        if (text.starts_with(v.name)) text = Trimmed(text.substr(v.name.size()));
        std::string line =
            "  " + std::string(v.name) + std::string(column - 2 - v.name.size(), ' ');
        bool empty = true;
        while (!text.empty()) {
            const std::size_t end = text.find_first_of(" \n");
            const std::string_view word = text.substr(0, end);
            text = end == std::string_view::npos
                       ? std::string_view()
                       : text.substr(text.find_first_not_of(" \n", end) == std::string_view::npos
                                         ? text.size()
                                         : text.find_first_not_of(" \n", end));
            if (word.empty()) continue;
            if (!empty && line.size() + 1 + word.size() > kWidth) {
                help += line + '\n';
                line = std::string(column, ' ');
                empty = true;
            }
            if (!empty) line += ' ';
            line += word;
            empty = false;
        }
        help += line + '\n';
    }
    return help + kHelpTail;
}

namespace {

// The length of the well-formed UTF-8 character at text[i]; 0 where none starts there.
std::size_t CharacterAt(std::string_view text, std::size_t i) {
    for (std::size_t n = 1; n <= 4 && i + n <= text.size(); ++n) {
        if (IsUtf8(text.substr(i, n))) return n;
    }
    return 0;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789ABCDEF";
    switch (byte) {
        case '\0':
            out += "\\0";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    }
}

}  // namespace

std::string Echo(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && i < limit) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = CharacterAt(text, i);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            AppendEscaped(out, byte);
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

namespace {

// "help" or "version" for the options that ask for them, where an option may stand.
std::optional<std::string> AskedFor(const std::string& arg) {
    if (arg == "--help" || arg == "-h") return "help";
    if (arg == "--version") return "version";
    return std::nullopt;
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& args, std::span<const Verb> verbs) {
    Arguments parsed;
    if (args.empty()) throw UsageError("no command given");
    if (auto asked = AskedFor(args[0])) {
        parsed.verb = *asked;
        return parsed;
    }
    const Verb* verb = nullptr;
    for (const Verb& v : verbs) {
        if (args[0] == v.name) verb = &v;
    }
    if (verb == nullptr) throw UsageError("unknown command \"" + Echo(args[0]) + "\"");
    parsed.verb = std::string(verb->name);

    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto asked = AskedFor(arg)) {
            parsed.verb = *asked;
            return parsed;
        }
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0 || arg == "--") {
            if (parsed.files.size() >= verb->files) {
                throw UsageError("unexpected argument \"" + Echo(arg) + "\"");
            }
            parsed.files.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> value;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.erase(eq);
        }
        if (parsed.Has(name)) throw UsageError("--" + Echo(name) + " is given twice");
        if (verb->flags.contains(name)) {
            if (value) throw UsageError("--" + name + " takes no value");
            parsed.flags.insert(name);
        } else if (verb->values.contains(name)) {
            if (!value) {
                // The next argument is the value unless it is an option itself; a value that
                // starts with "--" can be given as --name=value.
                if (i + 1 >= args.size() || args[i + 1].compare(0, 2, "--") == 0) {
                    throw UsageError("--" + name + " needs a value");
                }
                value = args[++i];
            }
            parsed.values[name] = *value;
        } else {
            throw UsageError("unknown option --" + Echo(name) + " for " + parsed.verb);
        }
    }
    for (const std::string& name : verb->required) {
        if (!parsed.Has(name)) throw UsageError(parsed.verb + " needs --" + name);
    }
    return parsed;
}

}  // namespace cli

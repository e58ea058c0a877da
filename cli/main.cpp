// table54b-cli: the calculator's own calculation sequence from the command line.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <initializer_list>
#include <iostream>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "calc/api2004.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/commands_2004.h"
#include "cli/csv.h"
#include "cli/factor_table.h"
#include "cli/fd_streams.h"
#include "cli/locale_option.h"
#include "cli/progress_line.h"
#include "form/calc_result.h"
#include "form/explain.h"
#include "table54b/version.h"

namespace {

// Status codes as sysexits.h numbers them.
constexpr int kRefused = 2;
constexpr int kUsage = 64;

constexpr int kDataError = 65;
constexpr int kNoInput = 66;
constexpr int kInternal = 70;

// A usage error is its own line and where to find the usage, as a Debian tool says it: the
// whole usage would bury the line.
int UsageFault(const char* what) {
    std::cerr << "table54b-cli: " << what << "\nTry 'table54b-cli --help' for more information.\n";
    return kUsage;
}
constexpr int kOutOfMemory = 71;
constexpr int kIoError = 74;

// Standard output, checked: a failed write ends the program with its own status. Never
// destroyed, as std::cout uses it to the very end.
cli::FdOutput& standardOutput = *new cli::FdOutput(1);

// Everything on standard output is out, or the reason it is not.
bool OutputWritten() {
    std::cout.flush();
    return std::cout && standardOutput.error() == 0;
}

int CannotWrite() {
    std::cerr << "table54b-cli: cannot write the output: "
              << cli::ErrorText(standardOutput.error() ? standardOutput.error() : EIO) << '\n';
    return kIoError;
}

form::CalcRequest RequestOf(const cli::Arguments& a) {
    form::CalcRequest request;
    request.quantity = a.values.at("quantity");
    request.temperature = a.values.at("temperature");
    request.density = a.values.at("density");
    request.mass = a.flags.contains("mass");
    request.air = a.flags.contains("air");
    request.menu = a.flags.contains("menu");
    request.printed = a.flags.contains("printed");
    if (a.values.contains("correction")) request.correction = a.values.at("correction");
    return request;
}

int Calc(const cli::Arguments& a, const calc::NumberFormat& format) {
    const form::CalcResult r = form::ResultsOf(RequestOf(a), format);
    if (r.message) {  // a refused run prints nothing on standard output
        std::cerr << r.message->title << ": " << r.message->prompt << '\n';
        return kRefused;
    }
    for (const form::ResultColumn& column : form::kResultColumns) {
        std::cout << column.name << '\t' << r.*column.text << '\n';
    }
    return 0;
}

bool ErrorsGoToATerminal() {
#ifdef _WIN32
    return _isatty(2) != 0;
#else
    return isatty(2) != 0;
#endif
}

int OpenInput(const std::string& file) {
    if (file == "-") return 0;
#ifdef _WIN32
    return _open(file.c_str(), _O_RDONLY | _O_BINARY);
#else
    return ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

// The edition a command runs: 1980 unless --edition says 2004.
bool Edition2004(const cli::Arguments& a) {
    if (!a.values.contains("edition")) return false;
    const std::string& edition = a.values.at("edition");
    if (edition != "1980" && edition != "2004") {
        throw cli::UsageError("--edition takes 1980 or 2004, not \"" + cli::Echo(edition) + "\"");
    }
    return edition == "2004";
}

// What the 1980 edition needs: the 2004 one needs other options, checked by its commands.
void Require1980(const cli::Arguments& a, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (!a.Has(name)) throw cli::UsageError(a.verb + " needs --" + name);
    }
}

int Batch(const cli::Arguments& a, const calc::NumberFormat& format) {
    cli::BatchEdition edition;
    edition.is2004 = Edition2004(a);
    for (const char* only2004 : {"commodity", "base", "unit", "pressure-unit"}) {
        if (a.Has(only2004) && !edition.is2004) {
            throw cli::UsageError("--" + std::string(only2004) + " goes with --edition 2004");
        }
    }
    if (edition.is2004 && a.Has("printed")) {
        throw cli::UsageError("--printed is the 1980 printed tables' rule, not one of 2004's");
    }
    if (a.values.contains("commodity")) {
        const auto c = calc::api2004::CommodityNamed(a.values.at("commodity"));
        if (!c) throw cli::UsageError("--commodity takes A, B, C or D");
        edition.commodity = *c;
    }
    edition.base = cli::BaseOption(a, edition.base);
    if (a.values.contains("unit")) {
        const std::string& unit = a.values.at("unit");
        if (unit != "C" && unit != "F") throw cli::UsageError("--unit takes F or C");
        edition.celsius = unit == "C";
    } else {
        edition.celsius = edition.base != 60;
    }
    edition.pressureUnit = cli::PressureUnitOption(a);
    char delimiter = 0;  // the header's
    if (a.values.contains("delimiter")) {
        const std::string& d = a.values.at("delimiter");
        if (d == "," || d == ";") {
            delimiter = d[0];
        } else if (d == "tab" || d == "\t") {
            delimiter = '\t';
        } else {
            throw cli::UsageError("--delimiter takes \",\", \";\" or tab, not \"" + cli::Echo(d) +
                                  "\"");
        }
    }
    std::size_t jobs = cli::CoresAvailable();
    if (a.values.contains("jobs")) {
        const std::string& n = a.values.at("jobs");
        if (n.empty() || n.size() > 4 || n.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(n) < 1 || std::stoi(n) > 1024) {
            throw cli::UsageError("--jobs takes a number from 1 to 1024, not \"" + cli::Echo(n) +
                                  "\"");
        }
        jobs = static_cast<std::size_t>(std::stoi(n));
    }
    const std::string file = a.files.empty() ? "-" : a.files.front();
    const std::string name = file == "-" ? "standard input" : cli::Echo(file, std::string::npos);
    const int fd = OpenInput(file);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = fd < 0 || !S_ISDIR(info.st_mode) ? errno : EISDIR;
        std::cerr << "table54b-cli: cannot read " << name << ": " << cli::ErrorText(error) << '\n';
        return kNoInput;
    }
    cli::FdInput input(fd, &standardOutput);
    std::istream in(&input);
    int status = 0;
    cli::BatchSummary summary;
    // On a terminal a long run shows how far it is, a few times a second.
    std::optional<cli::ProgressLine> progress;
    if (ErrorsGoToATerminal()) {
        std::optional<std::uintmax_t> size;
        if (S_ISREG(info.st_mode)) size = static_cast<std::uintmax_t>(info.st_size);
        progress.emplace(std::cerr, size);
    }
    cli::ProgressLine* const shown = progress ? &*progress : nullptr;
    try {
        if (jobs == 1) {
            cli::RunBatch(in, std::cout, format, a.flags.contains("printed"), &summary, edition,
                          delimiter, shown);
        } else {
            cli::RunBatchJobs(in, std::cout, format, a.flags.contains("printed"), &summary, edition,
                              delimiter, jobs, cli::kBatchBlockBytes, shown);
        }
        if (progress) progress->Clear();
        if (summary.malformed > 0) status = kDataError;
    } catch (const cli::CsvError& e) {
        status = kDataError;
        if (progress) progress->Clear();
        if (!OutputWritten()) return CannotWrite();  // every row before the fault is out
        std::cerr << "table54b-cli: " << name << ", " << e.what() << '\n';
    } catch (const cli::ReadError& e) {
        status = kIoError;
        if (progress) progress->Clear();
        if (!OutputWritten()) return CannotWrite();
        std::cerr << "table54b-cli: cannot read " << name << ", " << e.what() << '\n';
    }
    if (a.flags.contains("summary") || ErrorsGoToATerminal()) {
        if (!OutputWritten()) return CannotWrite();
        std::cerr << "table54b-cli: " << name << ": " << summary.Line() << '\n';
    }
#ifndef _WIN32
    if (fd != 0) ::close(fd);
#endif
    return status;
}

int Explain(const cli::Arguments& a, const calc::NumberFormat& format) {
    if (Edition2004(a)) return cli::Explain2004(a, format, std::cout);
    Require1980(a, {"quantity", "temperature", "density"});
    const form::Explanation e = form::Explain(RequestOf(a), format);
    const bool json = a.flags.contains("json");
    if (json) std::cout << form::ExplanationJson(e) << '\n';
    if (e.message) {
        std::cerr << e.message->title << ": " << e.message->prompt << '\n';
        return kRefused;
    }
    if (!json) std::cout << form::ExplanationLines(e);
    return 0;
}

int Compare(const cli::Arguments& a, const calc::NumberFormat& format) {
    return cli::Compare(a, format, std::cout);
}

int Table(const cli::Arguments& a, const calc::NumberFormat& format) {
    if (Edition2004(a)) return cli::Table2004Command(a, format, std::cout);
    Require1980(a, {"density", "temperature"});
    const bool printed = a.flags.contains("printed");
    const cli::GridRange density =
        cli::ParseGridRange(a.values.at("density"), cli::kDensityDecimals, cli::kDensityMin,
                            cli::kDensityMax, "density");
    const cli::GridRange temperature =
        cli::ParseGridRange(a.values.at("temperature"), cli::kTemperatureDecimals,
                            printed ? cli::kPrintedTemperatureMin : cli::kTemperatureMin,
                            cli::kTemperatureMax, "temperature");
    int decimals = 4;
    if (a.values.contains("decimals")) {
        std::string n = a.values.at("decimals");
        n.erase(0, std::min(n.find_first_not_of('0'), n.size() - 1));  // "015" is 15
        if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos) {
            throw std::invalid_argument("--decimals takes 4 to 15");
        }
        decimals = std::stoi(n);
    }
    cli::RunTable(density, temperature, decimals, format, std::cout,
                  printed ? form::AlphaRule::Printed : form::AlphaRule::Window);
    return 0;
}

std::set<std::string> Joined(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The table verb's help, its limits the window's.
constexpr auto kTableHelp = calc::Joined<1024>(
    {cli::kTableLimitsHelp.view(),
     "          factors with 4 decimals as the window shows them, or --decimals N (to 15).\n"
     "          --edition 2004 --table T: a table of the 2004 edition, T one of 5, 6, 23,\n"
     "          24, 53, 54, 59, 60 with its commodity (5A, 54B, 6C, ...), the cells as the\n"
     "          standard prints them. AXIS gives the rows: --api (5, 6), --relative-density\n"
     "          (23, 24), --density (kg/m3: observed for 53 and 59, at the base for 54\n"
     "          and 60) or --alpha (C tables: per C for 54C and 60C, per F for 6C and\n"
     "          24C); --temperature in F for 5 to 24, in C for 53 to 60. FROM:TO:STEP, or\n"
     "          one value.\n"});

const cli::Verb kVerbs[] = {
    {"calc",
     {"quantity", "temperature", "density", "correction", "locale"},
     {"mass", "air", "menu", "printed", "grouping"},
     {"quantity", "temperature", "density"},
     0,
     "calc --quantity Q --temperature T --density D [--mass] [--air] [--correction C] [--menu] "
     "[--printed] [--locale NAME [--grouping]]",
     "  calc    one calculation, as CALCULATE makes it in a newly opened window: the\n"
     "          quantity in m3 at the observed temperature (in tonnes with --mass), the\n"
     "          temperature in C, the density at 15 C in kg/l (in vacuum; --air takes the\n"
     "          density in air, less the correction, 0.001 unless --correction says).\n"
     "          --menu runs File > Calculate instead. Prints vcf, volume15, result (the\n"
     "          mass, or with --mass the volume at the observed temperature) and\n"
     "          density_air, one per line as name<TAB>text. An input the window refuses\n"
     "          prints its message on standard error; the status is then 2.\n"
     "          --printed takes alpha rounded to 7 decimals, as the printed tables were\n"
     "          computed, and temperatures from -40 C.\n",
     Calc},
    {"explain",
     Joined({"quantity", "temperature", "density", "correction", "locale"},
            cli::kExplain2004Options),
     {"mass", "air", "menu", "printed", "grouping", "json"},
     {},
     0,
     "explain --quantity Q --temperature T --density D [the options of calc] [--json]\n"
     "       table54b-cli explain --edition 2004 [--commodity A|B|C|D] DENSITY [--temperature T]\n"
     "         [--unit F|C] [--pressure P] [--observed-temperature T] [--observed-pressure P]\n"
     "         [--pressure-unit psi|bar|kPa] [--alpha60 A] [--base 60|15|20] [--volume V]\n"
     "         [--locale NAME] [--json]",
     "  explain  the same calculation step by step, one step a line with the operation\n"
     "          that made it: the quantity, the typed density and the correction as\n"
     "          read, the working density, d in kg/m3, the product group, alpha, dt, p,\n"
     "          q, r, s, the factor, its 15-digit text, the factor used and the one\n"
     "          shown, the volume at 15 C and the result as the steps used them and as\n"
     "          shown; each number in the shortest digits that read back as it. --json\n"
     "          writes one JSON object instead.\n"
     "          --edition 2004: the 2004 edition (API MPMS Chapter 11.1-2004) for crude\n"
     "          oils (A), refined products (B), special applications (C, with --alpha60\n"
     "          per F) and lubricating oils (D), as one JSON object of every step under\n"
     "          the standard's names (t_star, rho_star, alpha_60, delta_t, ctl, fp, cpl,\n"
     "          ctpl, ctpl_rounded, rho_60, iterations, ...). DENSITY is one of --rho60,\n"
     "          --api60, --rd60 (at 60 F), --rho-observed, --api-observed, --rd-observed\n"
     "          (at --observed-temperature and --observed-pressure), --rho15, --rho20\n"
     "          (kg/m3 at a metric base); the commodity B unless told. The factor is at\n"
     "          --temperature and --pressure (the tank's; an observed density's own state\n"
     "          without them) to --base: 60 (F), 15 or 20 (C), whatever form the density\n"
     "          is in (the density's own base, or 60, unless told). Temperatures in F\n"
     "          (--unit C for Celsius, the default at a metric base or density),\n"
     "          pressures gauge in psi unless --pressure-unit says. --volume V: the\n"
     "          volume at the base, V times ctpl_rounded to 0.001, a half to the even\n"
     "          (volume_base_rounded). --temperature alone converts it to IPTS-68;\n"
     "          --round X --resolution R rounds as the standard does. An option the\n"
     "          request does not use is a usage error. One step a line, or with --json\n"
     "          one JSON object. A refused input: status 2, its reason (with the range\n"
     "          it must lie in) on standard error, or {\"message\": ...}.\n",
     Explain},
    {"batch",
     {"locale", "edition", "commodity", "base", "unit", "pressure-unit", "delimiter", "jobs"},
     {"printed", "grouping", "summary"},
     {},
     1,
     "batch [FILE] [--jobs N] [--delimiter ,|;|tab] [--printed] [--locale NAME [--grouping]] "
     "[--summary] "
     "[--edition 2004 "
     "[--commodity A|B|C|D] [--base 15|20|60] [--unit C|F] [--pressure-unit psi|bar|kPa]]",
     "  batch   the same for every row of a CSV file (standard input without FILE or\n"
     "          with -): header quantity,temperature,density, optionally mode\n"
     "          (volume/mass), basis (vacuum/air) and correction, in any case and\n"
     "          order; other columns are kept in their places. --jobs N: on N threads\n"
     "          (the cores the program may use unless told; 1: one), the same bytes.\n"
     "          Fields are separated by\n"
     "          \",\", \";\" (a spreadsheet's under a comma-decimal locale) or a tab, as the\n"
     "          header's names are, or as --delimiter says; the output takes the same.\n"
     "          Writes each row with\n"
     "          vcf,volume15,result,density_air,message,code added (code: the\n"
     "          message's number, 1 to 7; 8 a mode, 9 a basis it does not know; 10 a\n"
     "          row whose field count is not the header's, padded with empty fields\n"
     "          or with its extra fields kept). The run goes on past refused and\n"
     "          ragged rows, and ends with status 65 if any row was ragged. What it\n"
     "          cannot read past (a quote never closed, text that is not UTF-8, a\n"
     "          field or record over the limits) stops it at the line named on\n"
     "          standard error, status 65, every row before it written. --summary (or\n"
     "          a terminal as standard error) ends with one line there: rows read,\n"
     "          computed, refused by code, malformed.\n"
     "          --edition 2004 (or a column edition, 1980 or 2004, row by row): the\n"
     "          2004 edition's factor for the commodity (--commodity, or a column\n"
     "          commodity: A, B, C with a column alpha60 per F, or D; B unless told) to\n"
     "          the base (--base: 15 C unless told) at the row's temperature and the\n"
     "          column pressure (gauge, 0 unless given; --unit, --pressure-unit), shown\n"
     "          to 5 decimals; the volume at the base (the quantity times that factor,\n"
     "          to 0.001, a half to the even) and the result as for 1980. The density is\n"
     "          the one at 15 C in kg/l, or observed_density (kg/l) at\n"
     "          observed_temperature and observed_pressure (a density meter's, or a\n"
     "          hydrometer's already corrected for its glass). Such a run adds\n"
     "          density_base (kg/l) and iterations after density_air. Codes 11 and 12:\n"
     "          an edition or commodity it does not know; 13: the 2004 procedure\n"
     "          refuses the row (its reason is the message).\n",
     Batch},
    {"table",
     Joined({"density", "temperature", "decimals", "locale"}, cli::kTable2004Options),
     {"printed", "grouping"},
     {},
     0,
     "table --density FROM:TO:STEP --temperature FROM:TO:STEP [--decimals N] [--printed] "
     "[--locale NAME [--grouping]]\n"
     "       table54b-cli table --edition 2004 --table T AXIS --temperature FROM:TO:STEP",
     kTableHelp.view(),
     Table},
    {"compare",
     {"quantity", "temperature", "density", "commodity", "locale"},
     {"grouping"},
     {"quantity", "temperature", "density"},
     0,
     "compare --quantity Q --temperature T --density D [--commodity A|B|D] [--locale NAME "
     "[--grouping]]",
     "  compare  one ticket (m3 at T C, the density at 15 C in kg/l) under the 1980\n"
     "          window's rule, the 1980 printed tables' rule and the 2004 edition's\n"
     "          table 54 of the commodity (B unless told), as CSV: each factor and volume\n"
     "          at 15 C (the 2004 one the quantity times the factor to 0.001, a half to\n"
     "          the even), and their differences from the window's. A refused input:\n"
     "          status 2, its reason on standard error, and no CSV.\n",
     Compare},
};

int Run(const std::vector<std::string>& args) {
    try {
        const cli::Arguments a = cli::ParseArguments(args, kVerbs);
        if (a.verb == "help") {
            std::cout << cli::Usage(kVerbs) << '\n' << cli::Help(kVerbs);
            return 0;
        }
        if (a.verb == "version") {
            std::cout << "table54b-cli " << TABLE54B_VERSION << '\n';
            return 0;
        }
        calc::NumberFormat format = cli::DefaultFormat();
        if (a.values.contains("locale")) {
            const auto named = cli::FormatOfLocale(a.values.at("locale"));
            if (!named) {
                throw cli::UsageError("unknown locale \"" + cli::Echo(a.values.at("locale")) +
                                      "\"");
            }
            format = *named;
        }
        // Each number one plain field for a script: grouped only when asked for.
        if (!a.Has("grouping")) {
            format.group.clear();
            format.groupSize = 0;
        }
        for (const cli::Verb& verb : kVerbs) {
            if (verb.name == a.verb) return verb.run(a, format);
        }
        throw cli::UsageError("unknown command \"" + cli::Echo(a.verb) + "\"");
    } catch (const cli::UsageError& e) {
        return UsageFault(e.what());
    } catch (const std::invalid_argument& e) {
        return UsageFault(e.what());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    int status = 0;
#ifdef _WIN32
    // Bytes in, bytes out, as on Linux: no CR added before each LF, no ^Z taken as an end.
    for (int fd : {0, 1, 2}) _setmode(fd, _O_BINARY);
#endif
    try {
        std::ios::sync_with_stdio(false);
        std::cout.rdbuf(&standardOutput);
        status = Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const cli::WriteError&) {
        return CannotWrite();
    } catch (const std::bad_alloc&) {
        std::cout.flush();
        std::cerr << "table54b-cli: out of memory\n";
        return kOutOfMemory;
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "table54b-cli: internal error: " << e.what() << '\n';
        return kInternal;
    } catch (...) {
        std::cerr << "table54b-cli: internal error\n";
        return kInternal;
    }
    if (!OutputWritten()) return CannotWrite();
    return status;
}

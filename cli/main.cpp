// table54b-cli: the calculator's own calculation sequence from the command line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/calc_run.h"
#include "cli/csv.h"
#include "cli/factor_table.h"
#include "cli/locale_option.h"
#include "table54b/version.h"

namespace {

// Status codes as sysexits.h numbers them.
constexpr int kRefused = 2;
constexpr int kUsage = 64;
constexpr int kDataError = 65;
constexpr int kNoInput = 66;
constexpr int kWriteError = 74;

int Calc(const cli::Arguments& a, const calc::NumberFormat& format) {
    cli::CalcRequest request;
    request.quantity = a.values.at("quantity");
    request.temperature = a.values.at("temperature");
    request.density = a.values.at("density");
    request.mass = a.flags.contains("mass");
    request.air = a.flags.contains("air");
    request.menu = a.flags.contains("menu");
    if (a.values.contains("correction")) request.correction = a.values.at("correction");
    const cli::CalcResult r = cli::RunCalc(request, format);
    const std::string* texts[] = {&r.vcf, &r.volume15, &r.result, &r.densityAir};
    for (std::size_t i = 0; i < cli::kResultNames.size(); ++i) {
        std::cout << cli::kResultNames[i] << '\t' << *texts[i] << '\n';
    }
    if (r.message) {
        std::cout.flush();
        std::cerr << r.message->title << ": " << r.message->prompt << '\n';
        return kRefused;
    }
    return 0;
}

int Batch(const cli::Arguments& a, const calc::NumberFormat& format) {
    const std::string file = a.files.empty() ? "-" : a.files.front();
    std::ifstream opened;
    if (file != "-") {
        opened.open(file, std::ios::binary);
        if (!opened) {
            std::cerr << "table54b-cli: cannot read " << file << '\n';
            return kNoInput;
        }
    }
    std::istream& in = file == "-" ? std::cin : opened;
    try {
        cli::RunBatch(in, std::cout, format);
    } catch (const cli::CsvError& e) {
        std::cout.flush();  // every row before the fault stays written
        std::cerr << "table54b-cli: " << (file == "-" ? "standard input" : file) << ", " << e.what()
                  << '\n';
        return kDataError;
    }
    return 0;
}

int Table(const cli::Arguments& a, const calc::NumberFormat& format) {
    const cli::GridRange density =
        cli::ParseGridRange(a.values.at("density"), cli::kDensityDecimals, cli::kDensityMin,
                            cli::kDensityMax, "density");
    const cli::GridRange temperature =
        cli::ParseGridRange(a.values.at("temperature"), cli::kTemperatureDecimals,
                            cli::kTemperatureMin, cli::kTemperatureMax, "temperature");
    int decimals = 4;
    if (a.values.contains("decimals")) {
        const std::string& n = a.values.at("decimals");
        if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos) {
            throw std::invalid_argument("--decimals takes 4 to 15");
        }
        decimals = std::stoi(n);
    }
    cli::RunTable(density, temperature, decimals, format, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    int status = 0;
    try {
        const cli::Arguments a = cli::ParseArguments(args);
        if (a.verb == "help") {
            std::cout << cli::kHelp << '\n' << cli::kUsage;
            return 0;
        }
        if (a.verb == "version") {
            std::cout << "table54b-cli " << TABLE54B_VERSION << '\n';
            return 0;
        }
        calc::NumberFormat format = cli::kPlainFormat;
        if (a.values.contains("locale")) {
            const auto named = cli::FormatOfLocale(a.values.at("locale"));
            if (!named) throw cli::UsageError("unknown locale \"" + a.values.at("locale") + "\"");
            format = *named;
        }
        if (a.verb == "calc") status = Calc(a, format);
        if (a.verb == "batch") status = Batch(a, format);
        if (a.verb == "table") status = Table(a, format);
    } catch (const cli::UsageError& e) {
        std::cerr << "table54b-cli: " << e.what() << '\n' << cli::kUsage;
        return kUsage;
    } catch (const std::invalid_argument& e) {
        std::cerr << "table54b-cli: " << e.what() << '\n' << cli::kUsage;
        return kUsage;
    }
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "table54b-cli: cannot write the output\n";
        return kWriteError;
    }
    return status;
}

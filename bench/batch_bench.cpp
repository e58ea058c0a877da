// `table54b-cli batch` over generated rows against the floor of the same calculations called
// in a loop (no CSV, no I/O), in the same run; and the program's peak memory for many rows
// against few.
//
//   batch_bench CLI FOLDER [ROWS]   (ROWS: 1000000 unless given)
// Last line: batch=R memory=M, R the time per row of the program over that of the floor,
// M its peak resident memory for ROWS rows over that for 1000.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cli/calc_run.h"
#include "cli/locale_option.h"
#include "form/value_lists.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 3;

// Row k: a quantity, a temperature and a density from the window's lists, every fifth row
// in Mass mode and every seventh on the Air basis, every thirteenth refused (no quantity).
cli::CalcRequest Row(long k) {
    const calc::NumberFormat point = cli::kPlainFormat;
    cli::CalcRequest r;
    r.quantity = k % 13 == 0 ? "" : std::to_string(1 + k % 5000) + "." + std::to_string(k % 1000);
    r.temperature = form::EntryText(form::kTemperatureList, static_cast<int>(k % 1131), point);
    r.density = form::EntryText(form::kDensityList, static_cast<int>((k * 7) % 3750), point);
    r.mass = k % 5 == 0;
    r.air = k % 7 == 0;
    return r;
}

std::string WriteRows(const std::string& folder, long rows) {
    const std::string path = folder + "/batch_" + std::to_string(rows) + ".csv";
    std::ofstream out(path, std::ios::binary);
    out << "quantity,temperature,density,mode,basis\n";
    for (long k = 0; k < rows; ++k) {
        const cli::CalcRequest r = Row(k);
        out << r.quantity << ',' << r.temperature << ',' << r.density << ','
            << (r.mass ? "mass" : "volume") << ',' << (r.air ? "air" : "vacuum") << '\n';
    }
    return path;
}

struct ChildRun {
    double seconds;
    long peakKib;
};

// The program on the file, its output to /dev/null.
ChildRun RunBatch(const std::string& cli, const std::string& file) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string verb = "batch";
    std::vector<char*> argv = {const_cast<char*>(cli.c_str()), verb.data(),
                               const_cast<char*>(file.c_str()), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the batch run failed (status %d)\n", status);
        std::exit(1);
    }
    return {seconds, usage.ru_maxrss};
}

double Floor(const std::vector<cli::CalcRequest>& rows) {
    const auto start = Clock::now();
    std::size_t written = 0;
    for (const cli::CalcRequest& r : rows) {
        const cli::CalcResult result = cli::RunCalc(r, cli::kPlainFormat);
        written += result.vcf.size() + (result.message ? 1 : 0);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (written == 0) std::exit(1);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: batch_bench CLI FOLDER [ROWS]\n", stderr);
        return 64;
    }
    const std::string cli = argv[1];
    const long rows = argc > 3 ? std::atol(argv[3]) : 1000000;
    const std::string many = WriteRows(argv[2], rows);
    const std::string few = WriteRows(argv[2], 1000);
    // Peaks first, while this process is small: a spawned child's peak counts the memory of
    // the process it was spawned from.
    long peakMany = 0, peakFew = 0;
    for (int round = 0; round < kRounds; ++round) {
        peakMany = std::max(peakMany, RunBatch(cli, many).peakKib);
        peakFew = std::max(peakFew, RunBatch(cli, few).peakKib);
    }
    std::vector<cli::CalcRequest> requests;
    requests.reserve(static_cast<std::size_t>(rows));
    for (long k = 0; k < rows; ++k) requests.push_back(Row(k));
    double best = 1e300, floor = 1e300;
    for (int round = 0; round < kRounds; ++round) {  // in turns, the best of each
        floor = std::min(floor, Floor(requests));
        best = std::min(best, RunBatch(cli, many).seconds);
    }
    const auto n = static_cast<double>(rows);
    std::printf("rows %ld: batch %.0f rows/s, floor %.0f rows/s\n", rows, n / best, n / floor);
    std::printf("peak memory: %ld KiB for %ld rows, %ld KiB for 1000 rows\n", peakMany, rows,
                peakFew);
    std::printf("batch=%.2f memory=%.2f\n", best / floor,
                static_cast<double>(peakMany) / static_cast<double>(peakFew));
    return 0;
}

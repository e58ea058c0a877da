// `table54b-cli batch` over generated rows against its floor, bench/batch_floor (the same
// job in plain C++: the same bytes out), in turns in the same run; and the program's peak
// memory for many rows against few. The floor's output is first compared with the
// program's, byte for byte: no ratio against a floor that does another job.
//
//   batch_bench CLI FLOOR FOLDER [ROWS]   (ROWS: 1000000 unless given)
// Last line: batch=R memory=M, R the median over fifteen pairs of runs of the program's time
// over the floor's (both whole processes, reading the file and writing their output), M its
// peak resident memory for ROWS rows over that for 1000.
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
#include <thread>
#include <vector>

#include "cli/locale_option.h"
#include "form/calc_result.h"
#include "form/value_lists.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 3;
constexpr int kTimedRounds = 15;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Row k: a quantity, a temperature and a density from the window's lists, every fifth row
// in Mass mode and every seventh on the Air basis, every thirteenth refused (no quantity).
form::CalcRequest Row(long k) {
    const calc::NumberFormat point = cli::kPlainFormat;
    form::CalcRequest r;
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
        const form::CalcRequest r = Row(k);
        out << r.quantity << ',' << r.temperature << ',' << r.density << ','
            << (r.mass ? "mass" : "volume") << ',' << (r.air ? "air" : "vacuum") << '\n';
    }
    return path;
}

struct ChildRun {
    double seconds;
    long peakKib;
};

// A program on the file, its output to `output` (/dev/null when timed).
ChildRun Spawn(std::vector<std::string> args, const std::string& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string& cli = args.front();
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
        std::fprintf(stderr, "%s failed (status %d)\n", cli.c_str(), status);
        std::exit(1);
    }
    return {seconds, usage.ru_maxrss};
}

// The batch on one thread (today's run), or on `jobs`.
ChildRun RunBatch(const std::string& cli, const std::string& file,
                  const std::string& output = "/dev/null", unsigned jobs = 1) {
    return Spawn({cli, "batch", file, "--jobs", std::to_string(jobs)}, output);
}
ChildRun RunFloor(const std::string& floor, const std::string& file,
                  const std::string& output = "/dev/null") {
    return Spawn({floor, file}, output);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: batch_bench CLI FLOOR FOLDER [ROWS]\n", stderr);
        return 64;
    }
    const std::string cli = argv[1];
    const std::string floorProgram = argv[2];
    const std::string folder = argv[3];
    const long rows = argc > 4 ? std::atol(argv[4]) : 1000000;
    const std::string many = WriteRows(folder, rows);
    const std::string few = WriteRows(folder, 1000);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The same job: the floor's bytes are the program's, on one thread and on every core.
    RunBatch(cli, many, folder + "/batch_program.csv");
    RunBatch(cli, many, folder + "/batch_jobs.csv", cores);
    RunFloor(floorProgram, many, folder + "/batch_floor.csv");
    for (const char* other : {"batch_floor.csv", "batch_jobs.csv"}) {
        if (std::system(("cmp -s '" + folder + "/batch_program.csv' '" + folder + "/" + other + "'")
                            .c_str()) != 0) {
            std::fprintf(stderr, "%s differs from the program's output: no ratio\n", other);
            return 1;
        }
    }
    // Peaks first, while this process is small: a spawned child's peak counts the memory of
    // the process it was spawned from.
    long peakMany = 0, peakFew = 0, jobsPeakMany = 0, jobsPeakFew = 0;
    for (int round = 0; round < kRounds; ++round) {
        peakMany = std::max(peakMany, RunBatch(cli, many).peakKib);
        peakFew = std::max(peakFew, RunBatch(cli, few).peakKib);
        jobsPeakMany = std::max(jobsPeakMany, RunBatch(cli, many, "/dev/null", cores).peakKib);
        jobsPeakFew = std::max(jobsPeakFew, RunBatch(cli, few, "/dev/null", cores).peakKib);
    }
    // In pairs, each pair's order turned about, on a machine that may be busy: the ratio is
    // the median of the pairs' ratios, each pair's two runs seeing much the same machine.
    std::vector<double> ratios, programTimes, floorTimes, jobsTimes, jobsSpeedups, jobsOverFloor;
    for (int round = 0; round < kTimedRounds; ++round) {
        double program = 0, floor = 0, jobs = 0;
        if (round % 2 == 0) {
            floor = RunFloor(floorProgram, many).seconds;
            program = RunBatch(cli, many).seconds;
            jobs = RunBatch(cli, many, "/dev/null", cores).seconds;
        } else {
            jobs = RunBatch(cli, many, "/dev/null", cores).seconds;
            program = RunBatch(cli, many).seconds;
            floor = RunFloor(floorProgram, many).seconds;
        }
        ratios.push_back(program / floor);
        programTimes.push_back(program);
        floorTimes.push_back(floor);
        jobsTimes.push_back(jobs);
        jobsSpeedups.push_back(program / jobs);
        jobsOverFloor.push_back(floor / jobs);
    }
    const auto n = static_cast<double>(rows);
    std::printf(
        "rows %ld: batch %.0f rows/s, floor (plain C++, same bytes) %.0f rows/s (medians)\n", rows,
        n / Median(programTimes), n / Median(floorTimes));
    std::sort(ratios.begin(), ratios.end());
    std::printf("ratio of %d pairs in turns: %.2f to %.2f\n", kTimedRounds, ratios.front(),
                ratios.back());
    std::printf("peak memory: %ld KiB for %ld rows, %ld KiB for 1000 rows\n", peakMany, rows,
                peakFew);
    std::printf("on %u cores: %.0f rows/s, peak memory %ld KiB for %ld rows, %ld KiB for 1000\n",
                cores, n / Median(jobsTimes), jobsPeakMany, rows, jobsPeakFew);
    std::printf(
        "jobs_speedup=%.2f jobs_over_floor=%.2f cores=%u (--jobs %u against --jobs 1 and "
        "against the single-core floor, medians of the rounds)\n",
        Median(jobsSpeedups), Median(jobsOverFloor), cores, cores);
    std::printf(
        "batch=%.2f memory=%.2f (--jobs 1 against bench/batch_floor, plain C++ with none of the "
        "program's code, its output the same bytes by cmp)\n",
        Median(ratios), static_cast<double>(peakMany) / static_cast<double>(peakFew));
    return 0;
}

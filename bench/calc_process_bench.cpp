// `table54b-cli calc` as a whole process against its floor (bench/calc_floor.cpp), in turns:
// each started, its output read to the end and the process waited for. The outputs are
// compared first: no ratio against a program that prints other bytes.
//
// usage: calc_process_bench CLI FLOOR [ROUNDS]
// Last line: calc_process=R, our median time over the floor's.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end; its standard output, and how long it took in seconds.
double Run(std::vector<std::string> args, std::string& out) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) std::exit(70);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::exit(70);
    close(pipeFds[1]);
    out.clear();
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    close(pipeFds[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(70);
    return std::chrono::duration<double>(end - start).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: calc_process_bench CLI FLOOR [ROUNDS]\n");
        return 64;
    }
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 200;
    const std::vector<std::string> ours = {argv[1],         "calc", "--quantity", "120",
                                           "--temperature", "25.0", "--density",  "0.8500"};
    const std::vector<std::string> floor = {argv[2], "120", "25.0", "0.8500"};
    std::string a, b;
    Run(ours, a);
    Run(floor, b);
    if (a != b) {
        std::fprintf(stderr, "the floor prints other bytes: no ratio\n%s---\n%s", a.c_str(),
                     b.c_str());
        return 1;
    }
    std::vector<double> oursTimes, floorTimes;
    for (int i = 0; i < rounds; ++i) {
        oursTimes.push_back(Run(ours, a));
        floorTimes.push_back(Run(floor, b));
    }
    const double o = Median(oursTimes), f = Median(floorTimes);
    std::printf(
        "calc per process: %.0f us, floor (plain C++, the same bytes) %.0f us (medians of %d)\n",
        o * 1e6, f * 1e6, rounds);
    std::printf("calc_process=%.2f\n", o / f);
    return 0;
}

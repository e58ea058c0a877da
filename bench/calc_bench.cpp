// Each routine of the numeric core against the floor of what it must do, in one run.
// The last line prints the ratios: vcf=… parse=… text=… round=… fixed=…
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "calc/numeric_text.h"
#include "calc/vcf54b.h"
#include "ratio_reporter.h"

namespace {

// Times the numeric routines and their minimal equivalents on one shared table of inputs, then
// prints how they compare. In() builds the table once, and each benchmark walks it with an index
// that wraps at kInputs, so a routine and its floor meet the same values in the same order. main
// registers the cases round by round, runs them through one RatioReporter and reads the figures
// back by name. Rounding and fixed formatting have no floor of their own and are set against
// BM_TextFloor.
constexpr std::size_t kInputs = 64;  // a power of two, cycled through
constexpr int kRounds = 9;

// Inputs as the calculation meets them: list temperatures and densities, typical results.
struct Inputs {
    std::array<std::string, kInputs> temperatures;
    std::array<double, kInputs> densities;  // kg/m3
    std::array<std::string, kInputs> texts;
    std::array<double, kInputs> numbers;

    Inputs() {
        const char* typed[] = {"0.8500",  "-18.0",    "120", "25.0",
                               "0.00110", "1234.567", "95",  "0.849"};
        for (std::size_t i = 0; i < kInputs; ++i) {
            // The tenths stay within -180 to 950, that is -18.0 to 95.0; 173 shares no factor with
            // 1131, so the 64 temperatures all differ.
            const int tenths = -180 + static_cast<int>((i * 173) % 1131);
            char buf[16];
            std::snprintf(buf, sizeof buf, "%d.%d", tenths / 10, std::abs(tenths % 10));
            // Integer division loses the sign from -0.9 to -0.1: i = 1 gives tenths = -7, which
            // prints as 0.7 and needs its minus put back. At -180 the %d already writes -18.
            temperatures[i] = (tenths < 0 && tenths > -10) ? std::string("-") + buf : buf;
            // Whole tenths from 700.0 to at most 1074.9, the upper bound of the floor's last
            // group; i = 1 gives 758.7.
            densities[i] = (7000 + static_cast<int>((i * 587) % 3750)) / 10.0;
            texts[i] = typed[i % 8];
            const double vcf = calc::VCF54bInterpolerad(densities[i], temperatures[i]);
            // Needs the density and temperature set just above for this i. Odd entries are scaled
            // up: i = 1 multiplies its factor by 238.008, i = 63 by 7616.256.
            numbers[i] = (i % 2 == 0) ? vcf : vcf * 119.004 * static_cast<double>(i + 1);
        }
    }
};

// The table is made on the first call; each benchmark calls this before its loop, so the building
// is not timed.
const Inputs& In() {
    static const Inputs inputs;
    return inputs;
}

// The error code is not looked at: text that does not parse leaves v at 0. A leading minus is
// accepted, a leading plus or space is not.
double ParseFloor(const std::string& s) {
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

void BM_Vcf(benchmark::State& state) {
    const Inputs& in = In();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::VCF54bInterpolerad(in.densities[i], in.temperatures[i]));
        i = (i + 1) % kInputs;
    }
}

void BM_VcfFloor(benchmark::State& state) {
    const Inputs& in = In();
    std::size_t i = 0;
    for (auto _ : state) {
        const double d = in.densities[i];
        double alpha = 0;
        // The bounds are one tenth apart, so 770.75 would match no group and leave alpha at 0, a
        // factor of 1. The table holds whole tenths only, so each density finds its group.
        if (d <= 770.7 && d >= 654.0) {
            alpha = (346.4228 / d) / d + 0.4388 / d;
        } else if (d <= 787.4 && d >= 770.8) {
            alpha = (2680.3206 / d) / d - 0.00336312;
        } else if (d <= 838.4 && d >= 787.5) {
            alpha = (594.5418 / d) / d;
        } else if (d <= 1074.9 && d >= 838.5) {
            alpha = (186.9696 / d) / d + 0.4862 / d;
        }
        // Parsed inside the timed loop because the routine measured against this floor also takes
        // its temperature as text.
        const double dt = ParseFloor(in.temperatures[i]) - 15.0;
        benchmark::DoNotOptimize(std::exp(((-dt) * alpha) * (1.0 + (0.8 * dt) * alpha)));
        i = (i + 1) % kInputs;
    }
}

void BM_Parse(benchmark::State& state) {
    const Inputs& in = In();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::ParseNumber(in.texts[i]));
        i = (i + 1) % kInputs;
    }
}

void BM_ParseFloor(benchmark::State& state) {
    const Inputs& in = In();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseFloor(in.texts[i]));
        i = (i + 1) % kInputs;
    }
}

void BM_Text(benchmark::State& state) {
    const Inputs& in = In();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::NumberText(in.numbers[i]));
        i = (i + 1) % kInputs;
    }
}

// The floor writes into a caller's buffer; a routine that returns text must also own it, so
// the floor includes building the std::string of what to_chars wrote.
void BM_TextFloor(benchmark::State& state) {
    const Inputs& in = In();
    std::size_t i = 0;
    for (auto _ : state) {
        char buf[32];
        // Precision 14 after the leading digit makes 15 significant digits. The longest such text,
        // with a minus and a three-digit exponent, is 22 characters, so buf cannot run out.
        const auto r =
            std::to_chars(buf, buf + sizeof buf, in.numbers[i], std::chars_format::scientific, 14);
        benchmark::DoNotOptimize(std::string(buf, r.ptr));
        i = (i + 1) % kInputs;
    }
}

void BM_RoundHalfEven(benchmark::State& state) {
    const Inputs& in = In();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::RoundHalfEven(in.numbers[i], 4));
        i = (i + 1) % kInputs;
    }
}

void BM_FormatFixed(benchmark::State& state) {
    const Inputs& in = In();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::FormatFixed(in.numbers[i], 3));
        i = (i + 1) % kInputs;
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Floors and routines take turns, round after round, and each keeps its fastest round:
    // a slow spell of the machine then hits both sides rather than one.
    const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
        {"BM_VcfFloor", BM_VcfFloor},           {"BM_Vcf", BM_Vcf},
        {"BM_ParseFloor", BM_ParseFloor},       {"BM_Parse", BM_Parse},
        {"BM_TextFloor", BM_TextFloor},         {"BM_Text", BM_Text},
        {"BM_RoundHalfEven", BM_RoundHalfEven}, {"BM_FormatFixed", BM_FormatFixed}};
    // Each round registers all the cases again under the same names, which is what lets the
    // reporter pick a best time per name.
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [name, fn] : cases) benchmark::RegisterBenchmark(name, fn);
    }
    // Initialize has already removed the arguments it knows; anything left over ends the program
    // before any timing.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("costs: round=%.1fns fixed=%.1fns (to_chars floor %.1fns)\n",
                reporter.Best("BM_RoundHalfEven"), reporter.Best("BM_FormatFixed"),
                reporter.Best("BM_TextFloor"));
    // The names must match the strings registered in cases.
    std::printf("vcf=%.2f parse=%.2f text=%.2f round=%.2f fixed=%.2f\n",
                reporter.Ratio("BM_Vcf", "BM_VcfFloor"),
                reporter.Ratio("BM_Parse", "BM_ParseFloor"),
                reporter.Ratio("BM_Text", "BM_TextFloor"),
                reporter.Ratio("BM_RoundHalfEven", "BM_TextFloor"),
                reporter.Ratio("BM_FormatFixed", "BM_TextFloor"));
    return 0;
}

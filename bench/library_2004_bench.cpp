// The library's 2004 factor and density at the base against a plain program of the same
// equations (plain_2004.h), on the same cells, checked first to give the same doubles.
// The last line: factor=… density=…
#include <benchmark/benchmark.h>
#include <table54b.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "calc/api2004.h"
#include "plain_2004.h"
#include "ratio_reporter.h"

namespace {

namespace api = calc::api2004;
constexpr std::size_t kCells = 4096;

// Each column steps through its range by a multiplier that shares no factor with its modulus, so
// values are scattered yet the same on every run, and a column repeats only after a full cycle of
// its modulus. Cell 10 has density 640 + (5870 % 5000) / 10 = 727.0, observed density 1013.0,
// temperature -40 + 173.0 = 133.0 F and pressure 710.
struct Cells {
    std::vector<double> densities, observed, temperatures, pressures;
    Cells() {
        for (std::size_t i = 0; i < kCells; ++i) {
            densities.push_back(640 + static_cast<double>((i * 587) % 5000) / 10);
            observed.push_back(700 + static_cast<double>((i * 313) % 3500) / 10);
            temperatures.push_back(-40 + static_cast<double>((i * 173) % 2400) / 10);
            pressures.push_back(static_cast<double>((i * 71) % 1400));
        }
    }
};

// Built on the first call, which main makes before the benchmarks run, so filling the vectors is
// never timed.
const Cells& In() {
    static const Cells cells;
    return cells;
}

using plain2004::PlainDensity;
using plain2004::PlainFactor;

// Takes one cell per iteration and wraps at kCells; the library's loop also starts at cell 0 and
// takes the same order, so both meet the same mix of inputs. DoNotOptimize keeps the unused result
// from being compiled away.
void BM_PlainFactor(benchmark::State& state) {
    const Cells& in = In();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainFactor(in.densities[i], in.temperatures[i], in.pressures[i]));
        i = (i + 1) % kCells;
    }
}

void BM_LibraryFactor(benchmark::State& state) {
    const Cells& in = In();
    std::size_t i = 0;
    double out = 0;
    for (auto _ : state) {
        // The status can be dropped here because main has already had T54B_OK for every cell.
        t54b_2004_factor('B', 60, in.densities[i], in.temperatures[i], in.pressures[i], 0, &out);
        benchmark::DoNotOptimize(out);
        i = (i + 1) % kCells;
    }
}

void BM_PlainDensity(benchmark::State& state) {
    const Cells& in = In();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainDensity(in.observed[i], in.temperatures[i], in.pressures[i]));
        i = (i + 1) % kCells;
    }
}

void BM_LibraryDensity(benchmark::State& state) {
    const Cells& in = In();
    std::size_t i = 0;
    double out = 0;
    for (auto _ : state) {
        t54b_2004_density_at_base('B', 60, in.observed[i], in.temperatures[i], in.pressures[i], 0,
                                  &out);
        benchmark::DoNotOptimize(out);
        i = (i + 1) % kCells;
    }
}

// With aggregates only switched off, the reporter is given each of the seven repetitions as well
// as their summaries.
BENCHMARK(BM_PlainFactor)->Repetitions(7)->ReportAggregatesOnly(false);
BENCHMARK(BM_LibraryFactor)->Repetitions(7)->ReportAggregatesOnly(false);
BENCHMARK(BM_PlainDensity)->Repetitions(7)->ReportAggregatesOnly(false);
BENCHMARK(BM_LibraryDensity)->Repetitions(7)->ReportAggregatesOnly(false);

}  // namespace

int main(int argc, char** argv) {
    // The floor is honest only if it gives the library's doubles.
    const Cells& in = In();
    for (std::size_t i = 0; i < kCells; ++i) {
        double factor = 0, density = 0;
        const int fs = t54b_2004_factor('B', 60, in.densities[i], in.temperatures[i],
                                        in.pressures[i], 0, &factor);
        const int ds = t54b_2004_density_at_base('B', 60, in.observed[i], in.temperatures[i],
                                                 in.pressures[i], 0, &density);
        const double plainFactor =
            PlainFactor(in.densities[i], in.temperatures[i], in.pressures[i]);
        const double plainDensity =
            PlainDensity(in.observed[i], in.temperatures[i], in.pressures[i]);
        // The comparison is exact, with no tolerance. A PlainDensity that does not converge
        // returns NaN, which is unequal to everything, so it stops the program here too.
        if (fs != T54B_OK || factor != plainFactor || ds != T54B_OK || density != plainDensity) {
            std::printf("the library and the plain program differ at cell %zu\n", i);
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratios come from the runs the reporter was handed, so this must follow
    // RunSpecifiedBenchmarks; the names must match the registered functions.
    std::printf(
        "factor=%.2f density=%.2f (t54b_2004_factor and t54b_2004_density_at_base against a "
        "plain program of the same equations; the same doubles on every cell, checked first)\n",
        reporter.Ratio("BM_LibraryFactor", "BM_PlainFactor"),
        reporter.Ratio("BM_LibraryDensity", "BM_PlainDensity"));
    return 0;
}

// The C library's factor against the core's factor functions called directly, on the same
// cells, checked to give the same doubles first. The last line: library=… array=…
#include <benchmark/benchmark.h>
#include <table54b.h>

#include <cstdio>
#include <vector>

#include "calc/vcf54b.h"
#include "ratio_reporter.h"

namespace {

// Measures the C library's factor calls, one cell at a time and as a whole array, against Core,
// which chains the core's two functions. All four benchmarks read the same cells from In(). main
// first compares t54b_vcf with Core on each cell and stops at the first difference; only then does
// it run the benchmarks and print the two ratios.
constexpr std::size_t kCells = 4096;

struct Cells {
    std::vector<double> densities, temperatures;
    Cells() {
        for (std::size_t i = 0; i < kCells; ++i) {
            // Densities run from 650.0 to 1075.0 and do not repeat, since 587 shares no factor
            // with 4251 and kCells is smaller. Temperatures start over at cell 1131, but with
            // another density.
            densities.push_back(650 + static_cast<double>((i * 587) % 4251) / 10);
            temperatures.push_back(-18 + static_cast<double>((i * 173) % 1131) / 10);
        }
    }
};

const Cells& In() {
    static const Cells cells;
    return cells;
}

// main compares this with the library by !=, so a change in the order of operations here can fail
// the check through the last bit alone.
double Core(double d, double t) {
    return calc::VCF54bOfAlpha(calc::ExpansionCoefficient54b(d), t - 15.0);
}

void BM_Core(benchmark::State& state) {
    const Cells& in = In();
    std::size_t i = 0;
    double vcf = 0;
    for (auto _ : state) {
        vcf = Core(in.densities[i], in.temperatures[i]);
        benchmark::DoNotOptimize(vcf);
        i = (i + 1) % kCells;
    }
}

void BM_Library(benchmark::State& state) {
    const Cells& in = In();
    std::size_t i = 0;
    double vcf = 0;
    for (auto _ : state) {
        // The status is dropped because main has already seen T54B_OK for each of these cells.
        t54b_vcf(in.densities[i], in.temperatures[i], 0, &vcf);
        benchmark::DoNotOptimize(vcf);
        i = (i + 1) % kCells;
    }
}

void BM_CoreArray(benchmark::State& state) {
    const Cells& in = In();
    std::vector<double> out(kCells);
    for (auto _ : state) {
        // One iteration covers all 4096 cells, so its time compares with BM_LibraryArray and not
        // with BM_Core.
        for (std::size_t i = 0; i < kCells; ++i) out[i] = Core(in.densities[i], in.temperatures[i]);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_LibraryArray(benchmark::State& state) {
    const Cells& in = In();
    std::vector<double> out(kCells);
    std::vector<int> status(kCells);
    for (auto _ : state) {
        t54b_vcf_array(kCells, in.densities.data(), in.temperatures.data(), 0, out.data(),
                       status.data());
        benchmark::DoNotOptimize(out.data());
    }
}

// These register before main runs; false keeps each repetition's own time in the report beside the
// aggregates.
BENCHMARK(BM_Core)->Repetitions(7)->ReportAggregatesOnly(false);
BENCHMARK(BM_Library)->Repetitions(7)->ReportAggregatesOnly(false);
BENCHMARK(BM_CoreArray)->Repetitions(7)->ReportAggregatesOnly(false);
BENCHMARK(BM_LibraryArray)->Repetitions(7)->ReportAggregatesOnly(false);

}  // namespace

int main(int argc, char** argv) {
    // The floor is honest only if it gives the library's doubles.
    const Cells& in = In();
    // The comparison is exact, with no tolerance, and a NaN from either side also counts as a
    // difference.
    for (std::size_t i = 0; i < kCells; ++i) {
        double vcf = 0;
        if (t54b_vcf(in.densities[i], in.temperatures[i], 0, &vcf) != T54B_OK ||
            vcf != Core(in.densities[i], in.temperatures[i])) {
            std::printf("the library and the core differ at cell %zu\n", i);
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf(
        "library=%.2f array=%.2f (t54b_vcf and t54b_vcf_array against the core's "
        "factor functions called directly; the same doubles on every cell, checked "
        "first)\n",
        reporter.Ratio("BM_Library", "BM_Core"), reporter.Ratio("BM_LibraryArray", "BM_CoreArray"));
    return 0;
}

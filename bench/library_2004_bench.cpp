// The library's 2004 factor and density at the base against a plain program of the same
// equations (the ITS-90 conversion once a cell, the row found once a pass, the standard's
// Newton iteration), on the same cells, checked first to give the same doubles.
// The last line: factor=… density=…
#include <benchmark/benchmark.h>
#include <table54b.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "calc/api2004.h"
#include "calc/portable_exp.h"
#include "ratio_reporter.h"

namespace {

namespace api = calc::api2004;
constexpr std::size_t kCells = 4096;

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

const Cells& In() {
    static const Cells cells;
    return cells;
}

// The plain program: 11.1.5.3 and 11.1.6.1 written out for the refined products (B).
double Ipts68F(double tF) {
    const double tC = (tF - 32.0) / 1.8, tau = tC / 630.0;
    double delta = 0.0;
    for (auto a = api::kIts90Coefficients.rbegin(); a != api::kIts90Coefficients.rend(); ++a) {
        delta = (delta + *a) * tau;
    }
    return 1.8 * (tC - delta) + 32.0;
}

struct Plain {
    double ctpl, alpha60, dAlpha, fp, cpl;
};

Plain PlainSteps(double rho60, double tStar, double p) {
    std::size_t i = 1;
    while (i < api::kRefinedProductRows.size() && rho60 >= api::kRefinedProductRows[i].lowerBound) {
        ++i;
    }
    const api::CommodityRow& row = api::kRefinedProductRows[i - 1];
    const double a = api::kDelta60 / 2.0 * ((row.k0 / rho60 + row.k1) / rho60 + row.k2);
    const double b = (2.0 * row.k0 + row.k1 * rho60) / (row.k0 + (row.k1 + row.k2 * rho60) * rho60);
    const double rhoStar = rho60 * (1.0 + (calc::PortableExp(a * (1.0 + 0.8 * a)) - 1.0) /
                                              (1.0 + a * (1.0 + 1.6 * a) * b));
    const double alpha = row.k0 / (rhoStar * rhoStar) + row.k1 / rhoStar + row.k2;
    const double dt = tStar - api::kBase60F;
    const double ctl = calc::PortableExp(-alpha * dt * (1.0 + 0.8 * alpha * (dt + api::kDelta60)));
    const double fp = calc::PortableExp(-1.9947 + 0.00013427 * tStar +
                                        (793920.0 + 2326.0 * tStar) / (rhoStar * rhoStar));
    const double pressure = std::max(p, 0.0);
    const double cpl = 1.0 / (1.0 - 1e-5 * fp * pressure);
    const double dAlpha =
        (2.0 * row.k0 + row.k1 * rhoStar) / (row.k0 + (row.k1 + row.k2 * rhoStar) * rhoStar);
    return {ctl * cpl, alpha, dAlpha, fp, cpl};
}

double PlainFactor(double rho60, double tF, double p) {
    return PlainSteps(rho60, Ipts68F(tF), p).ctpl;
}

double PlainDensity(double observed, double tF, double p) {
    const double tStar = Ipts68F(tF), t = tF - 60.0;
    double rho = std::clamp(observed, api::kRefinedProductRows[0].lowerBound, api::kHighestDensity);
    for (int m = 0; m <= api::kMostPasses; ++m) {
        const Plain s = PlainSteps(rho, tStar, p);
        const double e = observed / s.ctpl - rho;
        const double dT = s.dAlpha * s.alpha60 * t * (1.0 + 1.6 * s.alpha60 * t);
        const double dP =
            -2.0 * s.cpl * std::max(p, 0.0) * s.fp * (7.93920 + 0.02326 * tF) / (rho * rho);
        const double step = e / (1.0 + dT + dP);
        if (std::fabs(step) < api::kConverged) return rho;
        rho = std::clamp(rho + step, api::kRefinedProductRows[0].lowerBound, api::kHighestDensity);
    }
    return std::nan("");
}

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
        if (fs != T54B_OK || factor != plainFactor || ds != T54B_OK || density != plainDensity) {
            std::printf("the library and the plain program differ at cell %zu\n", i);
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf(
        "factor=%.2f density=%.2f (t54b_2004_factor and t54b_2004_density_at_base against a "
        "plain program of the same equations; the same doubles on every cell, checked first)\n",
        reporter.Ratio("BM_LibraryFactor", "BM_PlainFactor"),
        reporter.Ratio("BM_LibraryDensity", "BM_PlainDensity"));
    return 0;
}

#pragma once

// Google Benchmark reporter that keeps, for each benchmark, the fastest repetition's time
// per iteration (its fastest round), so that a run can print ratios of routines against
// their floors.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Plain text: the ratio lines are read by scripts as well as by people.
    RatioReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string name = run.run_name.function_name;
            const double t = run.GetAdjustedRealTime();
            auto [it, inserted] = best_.emplace(name, t);
            if (!inserted && t < it->second) it->second = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Fastest time of a benchmark in nanoseconds, or a negative number if it did not run.
    double Best(const std::string& name) const {
        const auto it = best_.find(name);
        return it == best_.end() ? -1.0 : it->second;
    }

    double Ratio(const std::string& routine, const std::string& floor) const {
        const double a = Best(routine);
        const double b = Best(floor);
        return (a > 0 && b > 0) ? a / b : -1.0;
    }

  private:
    std::map<std::string, double> best_;
};

}  // namespace bench

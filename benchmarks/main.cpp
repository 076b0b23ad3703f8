/*
 * Runs the registered benchmarks and turns their results into an exit code. A time target travels
 * as a counter on the benchmark's state, and the reporter turns it into a figure beside those that
 * benchmarks record themselves. After the last run the figures are printed as a table; the program
 * gives 1 if one is missed or a run failed, and 2 for arguments it doesn't know.
 */
#include <cstdio>
#include <map>

#include "Targets.h"

namespace narvelle::bench {
namespace {

constexpr const char* kTargetCounter = "target_ms";

struct Figure {
    double Measured;
    double Limit;
    std::string Unit;
};

std::map<std::string, Figure> figures;

class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            Failed |= run.error_occurred;
            const auto target = run.counters.find(kTargetCounter);
            // Aggregates, such as the mean of repetitions, are no runs of their own and set no
            // figure.
            if (run.error_occurred || run.run_type != Run::RT_Iteration || target == run.counters.end()) continue;
            // The accumulated time is in seconds: 0.5 s over 2000 iterations makes 0.25 ms.
            const double milliseconds = run.real_accumulated_time * 1000 / static_cast<double>(run.iterations);
            FigureTarget(run.benchmark_name(), milliseconds, target->second, "ms");
        }
    }

    bool Failed = false;
};

/// False when a target is missed.
bool PrintFigures() {
    bool allMet = true;
    std::printf("\n%-64s %14s %14s\n", "Figure", "Measured", "At most");
    for (const auto& [name, figure] : figures) {
        const bool met = figure.Measured <= figure.Limit;
        const char* unit = figure.Unit.c_str();
        std::printf("%-64s %11.4g %-2s %11.4g %-2s  %s\n", name.c_str(), figure.Measured, unit, figure.Limit, unit,
                    met ? "met" : "MISSED");
        allMet &= met;
    }
    return allMet;
}

}  // namespace

void TimeTarget(benchmark::State& state, double milliseconds) { state.counters[kTargetCounter] = milliseconds; }

void FigureTarget(const std::string& name, double measured, double limit, const std::string& unit) {
    figures[name] = {measured, limit, unit};
}

}  // namespace narvelle::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    narvelle::bench::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The table is asked for first, so that it is printed even after a failed run.
    return narvelle::bench::PrintFigures() && !reporter.Failed ? 0 : 1;
}

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Targets.h"
#include "catalogue/Installation.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/TempFolder.h"
#include "support/ChildProcess.h"

namespace narvelle::bench {
namespace {

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

struct Timings {
    double Start = INFINITY;  ///< the fastest
    std::vector<double> Saves;
};

/// Launches the game once, stores a series of changes if asked to, and closes it again.
void TimeRound(Installation& installation, Timings& timings, bool save) {
    timings.Start = std::min(timings.Start, installation.Start());
    if (save) timings.Saves.push_back(installation.Save());
    installation.Quit();
}

/// One warm start on the catalogue of that scale, counted by callgrind in a program of its own that builds the
/// installation uncounted first. Several run side by side, since each one spends most of a minute under valgrind.
class CountedStart {
public:
    explicit CountedStart(int scale)
        : _counter({"valgrind", "--tool=callgrind", "--quiet", "--instr-atstart=no",
                    "--callgrind-out-file=" + (_folder / "counts").string(),
                    ChildProcess::Program("narvelle-catalogue-start"), Format("{}", scale)}) {}

    /// Waits for the count and gives the start's instructions.
    double Instructions() {
        if (_counter.Wait() != 0) throw std::runtime_error("The counted start failed: " + _counter.Output());
        // The summary line stays at zero when instrumentation is off at the start; the part's totals hold the count.
        constexpr std::string_view kTotals = "\ntotals: ";
        const std::string text = Files::TryRead(_folder / "counts").value_or("");
        const auto at = text.find(kTotals);
        if (at == std::string::npos) throw std::runtime_error("callgrind wrote no totals.");
        return static_cast<double>(std::stoull(text.substr(at + kTotals.size())));
    }

private:
    TempFolder _folder;
    ChildProcess _counter;
};

/// The absolute start is timed by the fastest of many, since what else runs on the machine only ever adds to one. A
/// store is timed by the median of fewer series. How a start grows with the catalogue is counted in instructions
/// instead: the machines that run the bench change speed from second to second by a third either way, which no number
/// of rounds evens out in a ratio of two times, whereas the instructions of a start are the same from run to run and
/// grow with its work.
void Catalogue(benchmark::State& state) {
    constexpr int kRounds = 15;
    constexpr int kSaveSeries = 7;
    for (auto _ : state) {
        Timings plain, tenfold;
        {
            Installation plainDevice(1);
            Installation tenfoldDevice(10);
            for (int round = 0; round < kRounds; ++round) {
                TimeRound(plainDevice, plain, round < kSaveSeries);
                TimeRound(tenfoldDevice, tenfold, round < kSaveSeries);
            }
        }
        CountedStart plainCount(1), tenfoldCount(10);
        const double plainInstructions = plainCount.Instructions();
        const double tenfoldInstructions = tenfoldCount.Instructions();
        state.counters["plain_start_ms"] = plain.Start;
        state.counters["tenfold_start_ms"] = tenfold.Start;
        state.counters["plain_start_instructions"] = plainInstructions;
        state.counters["tenfold_start_instructions"] = tenfoldInstructions;
        FigureTarget("Catalogue: all engines initialise from the cache", plain.Start, 300, "ms");
        FigureTarget("Catalogue: one save", Median(plain.Saves), 25, "ms");
        FigureTarget("Catalogue: initialising ten times as much", tenfoldInstructions / plainInstructions, 12, "x");
        FigureTarget("Catalogue: saving ten times as much", Median(tenfold.Saves) / Median(plain.Saves), 12, "x");
    }
}
BENCHMARK(Catalogue)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace narvelle::bench

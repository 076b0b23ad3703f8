#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace narvelle::bench {

/// One iteration of the running benchmark should take at most that long.
void TimeTarget(benchmark::State& state, double milliseconds);
/// A figure that the benchmark worked out itself should be at most `limit`. The last one of a name counts.
void FigureTarget(const std::string& name, double measured, double limit, const std::string& unit);

/// The real time that the function takes.
template <class Function>
double Milliseconds(Function function) {
    const auto start = std::chrono::steady_clock::now();
    function();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace narvelle::bench

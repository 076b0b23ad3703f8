#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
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

/// The fastest of `rounds` timings of each function, since what else runs on the machine only ever adds to one. They
/// take turns, so that all of them meet the same spells of a busy machine.
template <class... Functions>
std::array<double, sizeof...(Functions)> FastestInTurns(int rounds, const Functions&... functions) {
    std::array<double, sizeof...(Functions)> fastest;
    fastest.fill(INFINITY);
    for (int round = 0; round < rounds; ++round) {
        std::size_t index = 0;
        ((fastest[index] = std::min(fastest[index], Milliseconds(functions)), ++index), ...);
    }
    return fastest;
}

}  // namespace narvelle::bench

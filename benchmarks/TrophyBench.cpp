#include "Targets.h"
#include "core/G.h"
#include "economy/trophies/TrophyManager.h"
#include "playtest/GameStage.h"

namespace narvelle::bench {
namespace {

/// The trophy engine evaluates every locked trophy's expression twice a second, inside a frame. Measured on the
/// sample as a new player starts it, with each trophy still locked.
void TrophyPollOnTheSample(benchmark::State& state) {
    GameStage stage({});
    if (!stage.App().RunUntil([] { return G::Trophy()->Started(); })) throw std::runtime_error("No trophies");
    for (auto _ : state) G::Trophy()->UpdateEngine();
    TimeTarget(state, 0.05);
}
BENCHMARK(TrophyPollOnTheSample)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace narvelle::bench

/*
 * Draws all numbers from one engine held as a service, seeded from the system's random device
 * until `Seed` replaces that.
 */
#include "platform/base/Random.h"

#include <random>

#include "platform/base/Context.h"

namespace narvelle::Random {
namespace {

struct Source {
    std::mt19937_64 Engine{std::random_device()()};
};

std::mt19937_64& Engine() { return Service<Source>().Engine; }

}  // namespace

void Seed(std::uint64_t seed) { Engine().seed(seed); }

// The distribution includes both ends, hence `max - 1`: `Range(1, 7)` gives 1 to 6.
int Range(int min, int max) { return min < max ? std::uniform_int_distribution(min, max - 1)(Engine()) : min; }

float Range(float min, float max) { return min + (max - min) * static_cast<float>(Value()); }

double Value() { return std::uniform_real_distribution<double>()(Engine()); }

}  // namespace narvelle::Random

#pragma once

#include <cstdint>

/// The game's random source. It is not for secrets.
namespace narvelle::Random {

/// Makes the rest of the run repeatable. Unseeded, every run differs.
void Seed(std::uint64_t seed);
/// From `min` up to but not including `max`; `min` when that range is empty.
int Range(int min, int max);
float Range(float min, float max);
/// From 0 up to but not including 1.
double Value();

}  // namespace narvelle::Random

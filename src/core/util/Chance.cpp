/*
 * Draws random numbers and makes weighted choices. RollValue first rolls against the chance, then
 * lets RollPriority pick an index by weight; GeneratePercentages supplies weights that favour the
 * first entries when the caller has none.
 */
#include <cmath>
#include <numeric>

#include "core/CDebug.h"
#include "core/GameUtil.h"
#include "core/Util.h"
#include "platform/base/Random.h"

namespace narvelle {

int Util::Random(int min, int max) { return Random::Range(min, max); }

bool Util::Roll(int chance) { return Random(0, 100) < chance; }

int GameUtil::Random(int from, int to) { return Util::Random(from, to); }

std::vector<int> GameUtil::GeneratePercentages(int sizeOfSample) {
    std::vector<int> weights(std::max(sizeOfSample, 0) + 1);
    for (int i = 0, sum = 0; i < sizeOfSample; sum += weights[i++]) {
        const double step = std::max(100 / sizeOfSample, 1);
        // Each weight is the rise of a logarithmic curve since the previous entry. For ten entries
        // the step is 10 and the curve reads 100, 131, 148, so the weights begin 100, 31, 17 and
        // sum to 200, not 100. The vector's extra last element stays 0.
        weights[i] = ToInt(std::ceil(100 * std::log10(step * (i + 1)))) - sum;
        CDebug::Log("GeneratePercentage({})[{}] : {}", sizeOfSample, i, weights[i]);
    }
    return weights;
}

int GameUtil::RollPriority(int sizeOfSample) { return RollPriority(sizeOfSample, GeneratePercentages(sizeOfSample)); }

int GameUtil::RollPriority(int sizeOfSample, std::span<const int> percentages) {
    const int total = std::reduce(percentages.begin(), percentages.end());
    int roll = Random(0, total) + 1;
    // With weights 100, 31 and 17, a roll of 140 drops to 40, then to 9, and picks index 2.
    for (int i = 0; i < sizeOfSample && i < std::ssize(percentages); roll -= percentages[i++]) {
        const bool chosen = percentages[i] >= roll;
        CDebug::Log("RollPriority({}, {}) : randVal : {}, percentages[{}] : {} = {}", sizeOfSample, total, roll, i,
                    percentages[i], chosen);
        if (chosen) return i;
    }
    return -1;
}

double GameUtil::RollValue(double chance, std::span<const int> vals) {
    return RollValue(chance, vals, GeneratePercentages(static_cast<int>(vals.size())));
}

double GameUtil::RollValue(double chance, std::span<const int> vals, std::span<const int> percentages) {
    // Hundredths of a percent: a chance of 12.5 succeeds up to a roll of 1250.
    const int roll = Random(0, 10'000) + 1;
    const double percent = roll / 100.0;
    CDebug::Log("chance : {}, randVal : {}, dRandVal : {}", chance, roll, percent);
    const int index = chance >= percent ? RollPriority(static_cast<int>(vals.size()), percentages) : -1;
    // A failed roll gives 0, which a caller can't tell from a 0 in `vals`.
    return index < 0 ? 0 : vals[index];
}

}  // namespace narvelle

/*
 * Turns a game's tally into points, and points into star fills. Both constructors are plain
 * arithmetic on their arguments, so the results can be worked out before anything is shown or
 * saved.
 */
#include "minigames/hidden_object/HiddenObjectScore.h"

#include <algorithm>
#include <utility>

namespace narvelle {
namespace {

constexpr double kPointsPerSpeedClass = 200;
constexpr double kPointsPerObject = 1000;
constexpr double kPointsPerHint = 100;
constexpr double kCashPerPoint = 0.1;
constexpr double kMaxCash = 1000;
constexpr double kFirstThreshold = 10000;
constexpr double kThresholdGrowth = 2.5;

}  // namespace

HiddenObjectScore::HiddenObjectScore(const GameHiddenObjectData& data)
    : highScore(data.totalObject * kPointsPerObject), bonusHint(data.numberHintRemaining * kPointsPerHint) {
    double worth = 0;
    // The worth rises before it is used, from 200 for the slowest class to 1000 for the fifth.
    // Finds of {3, 0, 1, 0, 0} give 3 * 200 + 1 * 600 = 1200.
    for (const int finds : data.scoreComboStar) scoreCombo += finds * (worth += kPointsPerSpeedClass);
    totalEXP = scoreCombo + highScore + bonusDrone + bonusHint;
    cashReward = std::min(kMaxCash, totalEXP * kCashPerPoint);
}

StarProgress::StarProgress(double scoreBefore, double points, int starCount) : Before(starCount, 0.0f) {
    double score = scoreBefore;
    double scoreVMax = kFirstThreshold;
    int lastV = 0;
    for (int star = 0; star < starCount; ++star) {
        if (star > 0) scoreVMax *= kThresholdGrowth;
        // With 25000 before, the first star takes 10000 and is full; the remaining 15000 fill 0.6
        // of the second, whose threshold is 25000.
        Before[star] = static_cast<float>(std::min(score / scoreVMax, 1.0));
        // A star is left behind only at twice its threshold. Saved levels rest on this.
        if (score - scoreVMax <= scoreVMax) {
            lastV = star;
            break;
        }
        score -= scoreVMax;
    }

    After = Before;
    for (int star = lastV; star < starCount; ++star) {
        // The old score counts towards the first star handled here only; the exchange leaves 0 for
        // the later ones.
        const double scoreRequired = scoreVMax - std::exchange(score, 0);
        if (points > scoreRequired) {
            After[star] = 1;
            Level = lastV + 1;
            points -= scoreRequired;
        } else {
            After[star] = std::max(After[star], static_cast<float>(std::exchange(points, 0) / scoreVMax));
        }
    }
}

}  // namespace narvelle

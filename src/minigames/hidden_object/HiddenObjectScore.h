#pragma once

#include <array>
#include <vector>

// The hidden-object game's tally, and the arithmetic that turns it into points and stars.
namespace narvelle {

/// What the player did in one game.
struct GameHiddenObjectData {
    int totalObject = 0;
    int timeRemaining = 0;  ///< the seconds played; it counts up
    int numberHintRemaining = 5;
    int scoreComboMax = 0;
    /// The finds of each speed class, slowest first.
    std::array<int, 5> scoreComboStar{};
};

/// What a game is worth. Only `totalEXP` is kept, as the chapter's score; the player is paid nothing.
struct HiddenObjectScore {
    explicit HiddenObjectScore(const GameHiddenObjectData& data = {});

    double scoreCombo = 0;
    double highScore;
    double bonusDrone = 700;
    double bonusHint;
    double totalEXP;
    double cashReward;
};

/// How a game's points move a chapter's star bar.
struct StarProgress {
    StarProgress() = default;
    StarProgress(double scoreBefore, double points, int starCount);

    /// Each star's fill, from 0 to 1.
    std::vector<float> Before;
    std::vector<float> After;
    /// The level that the game has earned; 0 when it filled no star.
    int Level = 0;
};

}  // namespace narvelle

#pragma once

#include <deque>
#include <random>

#include "playtest/Playtest.h"

namespace narvelle {

/// Presses whatever can be pressed, and now and then taps, drags or pauses blindly.
class RandomPlayer {
public:
    explicit RandomPlayer(int seed) : _random(seed) {}

    /// Throws a `PlaytestFailure` when the screen offers nothing to press for two minutes.
    void Step(HeadlessApplication& app);
    /// Presses mostly what looks like a way back until the story list or a story's home shows. False when the game
    /// quits first; throws a `PlaytestFailure` when neither shows within 300 presses.
    bool ReturnToAMenu(HeadlessApplication& app);
    int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(_random); }
    /// The last steps, for a failure's message.
    std::string Trail() const;

private:
    Vec2 Anywhere() { return {static_cast<float>(Below(1920) - 960), static_cast<float>(Below(1080) - 540)}; }
    void PressAControl(HeadlessApplication& app, bool preferWaysBack = false);
    void Note(std::string step);

    std::mt19937 _random;
    std::deque<std::string> _trail;
};

/// Whether the story list or a story's home shows, with its own controls uncovered.
bool AtAMenu();
/// The visible texts that look like localisation keys.
std::vector<std::string> RawKeysOnScreen();

}  // namespace narvelle

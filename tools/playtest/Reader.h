#pragma once

#include <set>

#include "playtest/Playtest.h"

namespace narvelle {

/// Reads a story as an impatient player would: it taps on, takes the first option that it has not tried, and confirms
/// what pops up.
class Reader {
public:
    explicit Reader(HeadlessApplication& application) : _application(application) {}

    /// Called each time the reader is about to look at the screen again.
    std::function<void()> OnScreen;
    /// Called before each of its taps.
    std::function<void(Vec2)> OnTap;

    /// From the start-up screen to the home screen of the story at that place in the list.
    void OpenStory(int index);
    /// From the home screen through the current chapter and its result, and back.
    void PlayChapter();
    /// Reads on until the condition holds. Throws a `PlaytestFailure` after ten minutes.
    void ReadUntil(const std::function<bool()>& condition);
    /// Waits until the target can be pressed, dealing with whatever is in the way, and taps it.
    void Tap(const std::string& target);

private:
    void TapAt(Vec2 point);
    std::optional<Vec2> WayOn();
    void Step();

    HeadlessApplication& _application;
    std::set<std::string> _taken;  ///< the options chosen so far, by their texts
};

}  // namespace narvelle

#pragma once

#include <optional>
#include <stdexcept>

#include "platform/input/Input.h"
#include "platform/scene/HeadlessApplication.h"

namespace narvelle {

/// A step that could not be done. The message says why, and what is on the screen.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays a headless application as a player would, through real input and hit-testing. Steps wait on the virtual
/// clock for what they need, and throw a `PlaytestFailure` when it does not come.
class Playtest {
public:
    /// An object's name, a path `a/b` for a b anywhere below an a, or a label's text or a part of it.
    struct Target {
        Target(const char* what) : What(what) {}
        Target(std::string what, std::optional<int> index = std::nullopt) : What(std::move(what)), Index(index) {}

        std::string What;
        /// Among equal ones that nothing covers, from 0. Without it the first enabled one serves.
        std::optional<int> Index;
    };

    explicit Playtest(HeadlessApplication& application) : _application(application) {}

    /// The virtual seconds for which a step waits.
    double Timeout = 30;

    /// Waits until the target is visible, uncovered and enabled, scrolls it into view and taps it.
    void Tap(const Target& target) { TapAt(Reach(target)); }
    /// Taps whenever it can, until something shows. Each tap starts the time-out afresh.
    void TapUntil(const Target& target, std::string_view shown);
    /// Points and distances are in world units.
    void TapAt(Vec2 point) { HoldAt(point, 0); }
    void Hold(const Target& target, double seconds) { HoldAt(Reach(target), seconds); }
    /// Without a fling the finger comes to rest before it lifts.
    void Drag(const Target& target, Vec2 distance, bool fling = false) { DragAt(Reach(target), distance, fling); }
    void DragAt(Vec2 from, Vec2 distance, bool fling = false);
    /// Moves two fingers until they are that many times as far apart.
    void Pinch(const Target& target, float factor);
    /// Into the field that has the keyboard.
    void Type(std::string text);
    void Press(Key key);
    void Wait(double seconds) { _application.RunSeconds(seconds); }
    /// Returns a point at which the target can be pressed, after waiting and scrolling as `Tap` does.
    Vec2 Reach(const Target& target);

    /// Waits until an object of that name shows, or a visible text contains it.
    void Expect(std::string_view what);
    /// Waits until that is no longer so.
    void ExpectNot(std::string_view what);
    /// Waits until the condition holds; `failure` words the complaint.
    void ExpectThat(const std::function<bool()>& condition, const std::function<std::string()>& failure);
    bool Shows(std::string_view what) const;
    std::vector<std::string> VisibleTexts() const;
    /// Writes a PNG file.
    void Screenshot(const Path& file) const;

private:
    /// Scrolls to the target and gives its press point, if it can be pressed now.
    std::optional<Vec2> TryReach(const Target& target);
    void HoldAt(Vec2 point, double seconds);
    [[noreturn]] static void Fail(const std::string& reason);

    HeadlessApplication& _application;
};

}  // namespace narvelle

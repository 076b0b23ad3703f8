/*
 * Acts as a player: finds things on the screen, feeds pointer and key input, and runs frames so
 * that the game can respond. Gestures on a named thing get their point from Reach or TryReach.
 * Expectations go through ExpectThat, which runs the application until a condition holds, or fails
 * with a description of the screen when Timeout is over.
 */
#include "playtest/Playtest.h"

#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "platform/widgets/ScrollView.h"
#include "playtest/ScreenReader.h"

namespace narvelle {

namespace {

constexpr int kGestureFrames = 20;

}  // namespace

std::optional<Vec2> Playtest::TryReach(const Target& target) {
    int index = 0;
    for (SceneObject* object : ScreenReader().Reachable(target.What)) {
        // The count moves on before IsEnabled is asked, so a disabled object keeps its number.
        // With Index 1 the second object is meant, and if that one is disabled, no other takes its
        // place.
        if ((target.Index && index++ != target.Index) || !ScreenReader::IsEnabled(*object)) continue;
        const Placement placement = Placement::Of(*object);
        if (!placement.Clip.Contains(placement.ToWorld.Apply(object->LocalRect().Center()))) {
            // Scroll views can be nested, so each one above is asked in turn, the innermost first.
            // The press point is taken afterwards, since scrolling may move the object.
            for (SceneObject* above = object->Parent(); above; above = above->Parent()) {
                if (auto* view = above->GetComponent<ScrollView>()) view->ScrollIntoView(object);
            }
        }
        return ScreenReader().PressPoint(*object);
    }
    return std::nullopt;
}

Vec2 Playtest::Reach(const Target& target) {
    // A player lets a thing slide into place, but does not wait for ever for one that keeps moving.
    constexpr int kMostFramesMoving = 60;
    std::optional<Vec2> point;
    int framesMoving = 0;
    ExpectThat(
        [&] {
            // A point is accepted when two tries in a row agree. Otherwise the tries that found
            // one are counted, and the 61st is accepted although the thing still moves.
            const auto before = std::exchange(point, TryReach(target));
            return point && (point == before || ++framesMoving > kMostFramesMoving);
        },
        [&] { return Format("\"{}\" can't be pressed: {}", target.What, ScreenReader().Obstacle(target.What)); });
    return *point;
}

void Playtest::TapUntil(const Target& target, std::string_view shown) {
    constexpr int kMostTaps = 500;
    constexpr double kPause = 0.4;
    const auto arrived = [&] { return Shows(shown); };
    for (int taps = 0; taps < kMostTaps; ++taps) {
        std::optional<Vec2> point;
        // Arrival is asked first, so that nothing is tapped once the text shows. The point then
        // stays empty, which ends the method below.
        ExpectThat([&] { return arrived() || (point = TryReach(target)); },
                   [&] {
                       return Format("\"{}\" does not show, and \"{}\" can't be pressed: {}", shown, target.What,
                                     ScreenReader().Obstacle(target.What));
                   });
        if (!point) return;
        TapAt(*point);
        if (_application.RunUntil(arrived, kPause)) return;
    }
    Fail(Format("\"{}\" does not show after {} taps on \"{}\"", shown, kMostTaps, target.What));
}

void Playtest::HoldAt(Vec2 point, double seconds) {
    Input::Press(point);
    _application.RunFrames();
    Wait(seconds);
    Input::Release(point);
    _application.RunFrames();
}

void Playtest::DragAt(Vec2 from, Vec2 distance, bool fling) {
    Input::Press(from);
    _application.RunFrames();
    for (int frame = 1; frame <= kGestureFrames; ++frame) {
        // The way is split evenly: of a distance of 100, the pointer has covered 25 after frame 5
        // of 20.
        Input::Move(from + distance * static_cast<float>(frame) / kGestureFrames);
        _application.RunFrames();
    }
    // Unless this is a fling, the pointer rests at the end before it is released.
    if (!fling) _application.RunFrames(kGestureFrames);
    Input::Release(from + distance);
    _application.RunFrames();
}

void Playtest::Pinch(const Target& target, float factor) {
    constexpr float kFirstReach = 100;
    const Vec2 centre = Reach(target);
    const auto both = [&](void (*feed)(Vec2, int), float progress) {
        // Each pointer starts 100 from the centre and ends 200 away with factor 2, or 50 away with
        // factor 0.5. Both are fed before the frame runs, so the game sees them move together.
        const Vec2 reach{std::lerp(kFirstReach, kFirstReach * factor, progress), 0};
        feed(centre - reach, 0);
        feed(centre + reach, 1);
        _application.RunFrames();
    };
    both(Input::Press, 0);
    for (int frame = 1; frame <= kGestureFrames; ++frame) both(Input::Move, static_cast<float>(frame) / kGestureFrames);
    both(Input::Release, 1);
}

void Playtest::Type(std::string text) {
    ExpectThat([] { return Input::Selected() != nullptr; }, [] { return "no field has the keyboard"; });
    Input::TypeText(std::move(text));
    _application.RunFrames();
}

void Playtest::Press(Key key) {
    Input::PressKey(key);
    _application.RunFrames();
}

void Playtest::Expect(std::string_view what) {
    ExpectThat([&] { return Shows(what); }, [&] { return Format("\"{}\" does not show", what); });
}

void Playtest::ExpectNot(std::string_view what) {
    ExpectThat([&] { return !Shows(what); }, [&] { return Format("\"{}\" still shows", what); });
}

void Playtest::ExpectThat(const std::function<bool()>& condition, const std::function<std::string()>& failure) {
    // The failure text is made only after the time is up, so it tells of the final state. The
    // condition may be tested many times, and may change things, as TryReach does by scrolling.
    if (!_application.RunUntil(condition, Timeout)) Fail(Format("after {} s {}", Timeout, failure()));
}

bool Playtest::Shows(std::string_view what) const { return ScreenReader().Shows(what); }

std::vector<std::string> Playtest::VisibleTexts() const { return ScreenReader().Texts(); }

void Playtest::Screenshot(const Path& file) const { Files::Write(file, Screen::Capture()->EncodePng()); }

void Playtest::Fail(const std::string& reason) { throw PlaytestFailure(reason + "\n" + ScreenReader().Describe()); }

}  // namespace narvelle

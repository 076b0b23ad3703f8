/*
 * Turns random numbers into input for the game and finds a way back to a menu on request. Step
 * mixes presses on controls with blind input, while ReturnToAMenu repeats presses that lean
 * towards closing things; both go through PressAControl. Every draw comes from the player's one
 * generator, and the steps noted along the way end up in the failure messages.
 */
#include "whole_game/RandomPlayer.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Selectable.h"
#include "playtest/ScreenReader.h"

namespace narvelle {

void RandomPlayer::Step(HeadlessApplication& app) {
    Playtest player(app);
    // Of 100 rolls, 80 press a control, 10 tap blindly, 6 drag, 2 type and 2 pause the game.
    const int roll = Below(100);
    if (roll < 80) {
        PressAControl(app);
    } else if (roll < 90) {
        const Vec2 point = Anywhere();
        Note(Format("tap at {}", point));
        player.TapAt(point);
    } else if (roll < 96) {
        Note("drag");
        // Drawn in a statement of its own, since the order in which a call's arguments are
        // evaluated is unspecified and would otherwise decide which draw comes first.
        const Vec2 from = Anywhere();
        player.DragAt(from, Anywhere() / 3, roll % 2 == 0);
    } else if (roll < 98) {
        Note("type");
        // Markup, a letter of two bytes and a format placeholder, each of which shows if typed
        // text is taken for more than plain text.
        Input::TypeText("<b>é{0}");
    } else {
        Note("pause");
        app.SetPaused(true);
        app.SkipTime(TimeSpan::FromMinutes(Below(90)));
        app.SetPaused(false);
    }
    // Mostly too quickly for the animations, which is where the faults are.
    app.RunFrames(Below(4) == 0 ? Below(90) : Below(12));
}

namespace {

// The words match anywhere in a name, so "Book" counts through its "ok". That does little harm, as
// the result only orders the controls.
bool LooksLikeAWayBack(const Selectable* control) {
    const std::string name = Strings::ToLower(control->Object()->Name());
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"exit", "close", "back", "cancel", "skip", "ok", "yes"},
        [&](std::string_view word) { return Strings::Contains(name, word); });
}

}  // namespace

bool AtAMenu() {
    const std::string scene = Scene::Name();
    const char* own = scene == "SceneStoryMenu" ? "Button Story 0" : scene == "SceneHome" ? "panelMain/buttonExit" : "";
    // In any other scene `own` is empty and the answer is false without a search.
    return *own && !ScreenReader().Reachable(own).empty();
}

bool RandomPlayer::ReturnToAMenu(HeadlessApplication& app) {
    Note("back to a menu");
    for (int presses = 0; !AtAMenu(); ++presses) {
        if (presses == 300) {
            throw PlaytestFailure(
                Format("{} has no way back to a menu.\n{}\n{}", Scene::Name(), ScreenReader().Describe(), Trail()));
        }
        // One press in four ignores the preference, which leads out of screens where the likely
        // ways back go round in a circle.
        PressAControl(app, Below(4) != 0);
        app.RunFrames(30);
        if (app.QuitRequested()) return false;
    }
    return true;
}

void RandomPlayer::PressAControl(HeadlessApplication& app, bool preferWaysBack) {
    constexpr int kTries = 480;
    // 480 tries with 0.25 seconds between them make the two minutes of waiting.
    for (int tries = 0; tries < kTries; ++tries) {
        // Gathered anew on each try, because the frames run in between can create and destroy
        // controls.
        std::vector<Selectable*> controls = Scene::Root()->GetComponentsInChildren<Selectable>();
        std::erase_if(controls,
                      [](Selectable* control) { return !control->ActiveInScene() || !control->AcceptsInput(); });
        std::ranges::shuffle(controls, _random);
        // A stable partition keeps the shuffled order within both groups, so the choice among
        // several ways back stays random.
        if (preferWaysBack) std::ranges::stable_partition(controls, LooksLikeAWayBack);
        const ScreenReader screen;
        for (Selectable* control : controls) {
            const auto point = screen.PressPoint(*control->Object());
            if (!point) continue;
            // Noted before the tap, which may destroy the control whose name is needed here.
            Note(Format("{}: tap {}/{}", Scene::Name(), control->Object()->Parent(), control->Object()));
            return Playtest(app).TapAt(*point);
        }
        app.RunSeconds(0.25);
    }
    throw PlaytestFailure(Format("{} has no way out.\n{}\n{}", Scene::Name(), ScreenReader().Describe(), Trail()));
}

void RandomPlayer::Note(std::string step) {
    _trail.push_back(std::move(step));
    if (_trail.size() > 15) _trail.pop_front();
}

std::string RandomPlayer::Trail() const { return Strings::Join({_trail.begin(), _trail.end()}, "\n"); }

std::vector<std::string> RawKeysOnScreen() {
    std::vector<std::string> keys;
    for (const std::string& text : ScreenReader().Texts()) {
        for (const std::string& word : Strings::Words(text)) {
            const auto [prefix, rest] = Strings::Cut(word, "_");
            // "Trophy_1_Name" counts as a key; "abcd_x" does not for want of a capital, nor does
            // "Abc_x", whose prefix has only three letters.
            if (prefix.size() > 3 && !rest.empty() && prefix[0] >= 'A' && prefix[0] <= 'Z') keys.push_back(word);
        }
    }
    return keys;
}

}  // namespace narvelle

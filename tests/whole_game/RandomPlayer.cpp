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
    const int roll = Below(100);
    if (roll < 80) {
        PressAControl(app);
    } else if (roll < 90) {
        const Vec2 point = Anywhere();
        Note(Format("tap at {}", point));
        player.TapAt(point);
    } else if (roll < 96) {
        Note("drag");
        const Vec2 from = Anywhere();
        player.DragAt(from, Anywhere() / 3, roll % 2 == 0);
    } else if (roll < 98) {
        Note("type");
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

void RandomPlayer::PressAControl(HeadlessApplication& app) {
    constexpr int kTries = 480;
    for (int tries = 0; tries < kTries; ++tries) {
        std::vector<Selectable*> controls = Scene::Root()->GetComponentsInChildren<Selectable>();
        std::erase_if(controls,
                      [](Selectable* control) { return !control->ActiveInScene() || !control->AcceptsInput(); });
        std::ranges::shuffle(controls, _random);
        const ScreenReader screen;
        for (Selectable* control : controls) {
            const auto point = screen.PressPoint(*control->Object());
            if (!point) continue;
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
            if (prefix.size() > 3 && !rest.empty() && prefix[0] >= 'A' && prefix[0] <= 'Z') keys.push_back(word);
        }
    }
    return keys;
}

}  // namespace narvelle

#pragma once

#include "platform/base/Format.h"
#include "platform/scene/Scene.h"
#include "playtest/GameStage.h"
#include "playtest/Playtest.h"
#include "support/RealGame.h"

namespace narvelle {

/// Clicks through the real game's window with xdotool. Where to click it learns from a headless copy of the game.
class WindowDriver {
public:
    WindowDriver(const RealGame& game, const VirtualDisplay& display) : _game(game), _display(display) {}

    /// From a new player's start-up screen until the first chapter shows its first line.
    void ClickThroughToADialogue() {
        GameStage stage({});
        Playtest twin(stage.App());
        // Each click is repeated until the log shows its effect, since a click during a fade does nothing.
        const std::pair<const char*, const char*> kSteps[] = {
            {"LoadingInitial/buttonPlay", "nuro change state storyMenu"},
            {"panelNews/closeBtn", nullptr},
            {"Button Story 0", "ShowStorySynopsis ID 1"},
            {"buttonPlayStory", "nuro change state loadingStory"},
            {"buttonContinueStory", "nuro change state loadDialogue"},
            {"loadingDialogue/buttonPlay", "Narrative show"},
        };
        std::vector<Vec2> points;
        for (const auto& [target, effect] : kSteps) {
            points.push_back(twin.Reach(target));
            twin.TapAt(points.back());
            if (!effect) continue;
            const bool done = WaitInRealTime([&, effect = effect] {
                if (_game.HasLogged(effect)) return true;
                for (const Vec2 point : points) Click(point);
                return false;
            });
            if (!done) throw PlaytestFailure(std::string("Clicking had no effect on ") + target);
            points.clear();
        }
    }

private:
    /// The window fills the display.
    void Click(Vec2 point) const {
        const Vec2 pixel = Vec2{point.X + 960, 540 - point.Y} * (1280 / Scene::kCanvasSize.X);
        ChildProcess({"xdotool", "mousemove", FormatF(pixel.X), FormatF(pixel.Y), "click", "1", "sleep", "0.2"},
                     _display.Environment())
            .Wait();
    }

    const RealGame& _game;
    const VirtualDisplay& _display;
};

}  // namespace narvelle

#include "Targets.h"
#include "characters/CharacterManager.h"
#include "content/GameDBEngine.h"
#include "core/G.h"
#include "platform/scene/Scene.h"
#include "playtest/GameStage.h"
#include "playtest/Playtest.h"
#include "screens/characters/award/ButtonAwardCharacterItem.h"
#include "screens/characters/gallery/ButtonCharacterGallery.h"

namespace narvelle::bench {
namespace {

constexpr int kCast = 300;
constexpr double kTargetMilliseconds = 50;

/// The sample with its cast grown to 300, all unlocked. The newcomers borrow the sample's pictures. The figures take
/// in loading, filling and layout, but not drawing.
class LargeCast {
public:
    LargeCast() {
        // The database arrives before the languages, which the engines wait for.
        while (!G::GameDB()->DB()) _stage.App().RunFrames();
        auto& db = const_cast<GameDB&>(*G::GameDB()->DB());
        for (int id = static_cast<int>(db.Characters.size()) + 1; id <= kCast; ++id) {
            db.Characters.Add({.Id = id, .FirstName = Format("Name{}", id * 7919 % 10007), .LastName = "Moor"});
            db.Expressions.Add({.Id = 1000 + id, .Name = "normal", .CharId = id, .AssetName = "mirel_neutral"});
        }
        for (const char* button : {"buttonPlay", "panelNews/closeBtn", "Button Story 0", "buttonPlayStory"})
            player.Tap(button);
        player.Reach("buttonContinueStory");
        for (Character* character : G::Character()->Characters()) character->Unlock(1);
    }

    /// Runs up to the end of the first frame in which the scene is filled.
    void Open(const std::string& scene) {
        Scene::LoadAsync(scene);
        while (Scene::IsLoading()) _stage.App().RunFrames();
        _stage.App().RunFrames();
    }

    template <class Tile>
    static void RequireWholeCast(benchmark::State& state) {
        const auto tiles = Scene::Root()->GetComponentsInChildren<Tile>();
        if (std::ranges::count_if(tiles, &Tile::ActiveInScene) != kCast) state.SkipWithError("Characters are missing");
    }

private:
    GameStage _stage{{}};

public:
    Playtest player{_stage.App()};
};

template <class Tile>
void OpenWithACastOf300(benchmark::State& state, const char* scene) {
    LargeCast game;
    game.Open(scene);
    game.player.Wait(2);
    for (auto _ : state) game.Open(scene);
    LargeCast::RequireWholeCast<Tile>(state);
    TimeTarget(state, kTargetMilliseconds);
}

void OpenGalleryOf300(benchmark::State& state) {
    OpenWithACastOf300<ButtonCharacterGallery>(state, "SceneCharacterGallery");
}
BENCHMARK(OpenGalleryOf300)->Unit(benchmark::kMillisecond);

void OpenRankingOf300(benchmark::State& state) {
    OpenWithACastOf300<ButtonAwardCharacterItem>(state, "SceneCharacterAward");
}
BENCHMARK(OpenRankingOf300)->Unit(benchmark::kMillisecond);

/// The dearest keys: a letter that nearly every name has, so that nearly every tile changes hands, and its removal.
void SearchKeyInGalleryOf300(benchmark::State& state) {
    LargeCast game;
    game.Open("SceneCharacterGallery");
    game.player.Tap("inputTextFind");
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        typed ? game.player.Type("m") : game.player.Press(Key::Backspace);
    }
    if (typed) game.player.Press(Key::Backspace);
    LargeCast::RequireWholeCast<ButtonCharacterGallery>(state);
    TimeTarget(state, kTargetMilliseconds);
}
BENCHMARK(SearchKeyInGalleryOf300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace narvelle::bench

#include "playtest/GameStage.h"

#include <gtest/gtest.h>

#include "core/G.h"
#include "core/engine/GameEngine.h"
#include "story/Story.h"
#include "story/StoryManager.h"

namespace narvelle {
namespace {

TEST(GameStageTest, AKillComesOnlyOnceWhatTheGameHasSentHasReachedTheServer) {
    GameStage stage({});
    const auto started = [&] { return stage.App().RunUntil([] { return G::Engine()->Started(); }); };
    ASSERT_TRUE(started());
    // A rating that the server did not take is lost with the game; nothing sends it again.
    ASSERT_TRUE(G::Story()->Rate(1, 4));
    stage.Kill();

    ASSERT_TRUE(started());
    bool fetched = false;
    G::Story()->FetchStoryRate(1, [&](const StoryRate&) { fetched = true; });
    ASSERT_TRUE(stage.App().RunUntil([&] { return fetched; }));
    EXPECT_EQ(G::Story()->GetStory(1)->StoryRate().value().TotalRate, 4);
}

}  // namespace
}  // namespace narvelle

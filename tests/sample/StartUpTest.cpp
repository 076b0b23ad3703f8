/*
 * Launches the game on the packed sample database without its languages, fails on error lines in
 * the log, and then checks the player's money and that trophies exist.
 */
#include "core/engine/GameEngine.h"
#include "economy/PlayerManager.h"
#include "economy/trophies/TrophyManager.h"
#include "platform/base/Log.h"
#include "sample/Sample.h"
#include "support/GameTest.h"

namespace narvelle::sample {
namespace {

using SampleStartUp = GameTest;

TEST_F(SampleStartUp, TheDatabaseLoadsAndItsExpressionsAreEvaluatedWithoutAnError) {
    db = PackedDatabase();
    db.Languages.Clear();
    Publish();
    Launch();
    Service<Log>().OnLine.Subscribe(this, [](LogLevel level, const std::string& line) {
        EXPECT_TRUE(level < LogLevel::Error || line.starts_with("USER #")) << line;
    });
    ASSERT_TRUE(app->RunUntil([] { return G::Engine()->Started(); }));
    // One second past the start, so that errors logged just after it fail the test too.
    app->RunSeconds(1);
    EXPECT_EQ(G::Player()->Money(), db.Player.InitialMoney);
    EXPECT_FALSE(G::Trophy()->Trophies().empty());
}

}  // namespace
}  // namespace narvelle::sample

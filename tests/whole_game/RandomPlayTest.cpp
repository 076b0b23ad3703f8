/*
 * Lets a random player loose on the game for a number of rounds and checks after each step that
 * nothing was thrown, no raw localisation key shows and no balance is negative. Restarts and
 * server outages come in at random, and at intervals the player must find its way back to a menu.
 * One seed feeds both the stage and the player.
 */
#include <gmock/gmock.h>

#include "economy/PlayerManager.h"
#include "playtest/GameStage.h"
#include "whole_game/Effort.h"
#include "whole_game/RandomPlayer.h"

namespace narvelle {
namespace {

using testing::IsEmpty;

TEST(RandomPlay, NeverThrowsOverdrawsOrTrapsThePlayer) {
    GameStage stage({.Seed = static_cast<std::uint64_t>(Effort::Seed())});
    RandomPlayer player(Effort::Seed());
    bool serverIsUp = true;
    for (int round = 0, rounds = Effort::Rounds(1000); round < rounds; ++round) {
        player.Step(stage.App());
        ASSERT_THAT(stage.TakeExceptions(), IsEmpty()) << "round " << round << "\n" << player.Trail();
        // Balances and texts are checked only once the player's data is initialised.
        if (const PlayerManager* balances = G::Player(); balances->Initialized()) {
            ASSERT_THAT(RawKeysOnScreen(), IsEmpty()) << player.Trail();
            ASSERT_GE(std::min({balances->Money(), balances->Key(), balances->FreeKey(), balances->VadUzid(),
                                balances->FreeVadUzid(), balances->PlatinumKey()}),
                      0)
                << player.Trail();
        }
        if (stage.App().QuitRequested() || player.Below(500) == 0)
            stage.Restart(TimeSpan::FromMinutes(player.Below(600)));
        // An outage begins in about one round of 400 and ends in about one of 30, so the server is
        // up most of the time.
        if (player.Below(serverIsUp ? 400 : 30) == 0) stage.SetServerUp(serverIsUp = !serverIsUp);
        // Wherever the player is, a menu is some presses away. A first start needs the server for that.
        if (round % 250 == 249 || round == rounds - 1) {
            stage.SetServerUp(serverIsUp = true);
            // A way back may lead out of the game, which then starts again. Five such starts are
            // allowed, and a sixth quit fails the test.
            for (int starts = 0; !player.ReturnToAMenu(stage.App()); ++starts) {
                ASSERT_LT(starts, 5) << player.Trail();
                stage.Restart(TimeSpan::FromMinutes(1));
            }
            ASSERT_THAT(stage.TakeExceptions(), IsEmpty()) << "round " << round << "\n" << player.Trail();
        }
    }
}

}  // namespace
}  // namespace narvelle

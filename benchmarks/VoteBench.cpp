#include "Targets.h"
#include "characters/CharacterManager.h"
#include "characters/VotingManager.h"
#include "content/DataManager.h"
#include "core/G.h"
#include "economy/PlayerManager.h"
#include "playtest/GameStage.h"
#include "playtest/Playtest.h"

namespace narvelle::bench {
namespace {

/// A vote is on the disk before it leaves, so each one costs a save of the whole game. Measured on the sample, at the
/// home screen of its first story, as the award screen casts it: one vote for each ticket spent.
void VoteOnTheSample(benchmark::State& state) {
    GameStage stage({});
    Playtest player(stage.App());
    for (const char* button : {"buttonPlay", "panelNews/closeBtn", "Button Story 0", "buttonPlayStory"})
        player.Tap(button);
    player.Reach("buttonContinueStory");
    VotingTicket* ticket = G::Voting()->VotingTickets().front();
    std::vector<double> votes;
    for (auto _ : state) {
        ticket->SetNumOfTicket(1);
        votes.push_back(Milliseconds([&] { G::Character()->Vote(1, G::Voting()->Votes().front()->ID(), ticket); }));
        // The replies come in, as they would between the player's taps.
        stage.App().RunFrames(2);
    }
    std::ranges::sort(votes);
    FigureTarget("A vote on the sample, with its save, median", votes[votes.size() / 2], 4, "ms");
}
BENCHMARK(VoteOnTheSample)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace narvelle::bench

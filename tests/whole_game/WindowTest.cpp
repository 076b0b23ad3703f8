#include <gtest/gtest.h>

#include <csignal>

#include "support/WindowDriver.h"

namespace narvelle {
namespace {

/// The system's OpenGL driver does not free all that it takes.
std::vector<std::string> WindowEnvironment(const VirtualDisplay& display) {
    std::vector<std::string> environment = display.Environment();
    environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    return environment;
}

/// A number of the first row of a list in a stored save whose other fields hold those numbers; -1 when there is none.
int Stored(const std::string& save, std::string_view list, std::string_view field,
           std::initializer_list<std::pair<std::string_view, int>> row) {
    const JsonDocument document(save);
    const JsonValue rows = *document.Root().Find(list);
    for (std::size_t index = 0; index < rows.ElementCount(); ++index) {
        const JsonValue candidate = rows.Element(index);
        if (std::ranges::all_of(row,
                                [&](const auto& key) { return candidate.Find(key.first)->AsInteger() == key.second; }))
            return static_cast<int>(candidate.Find(field)->AsInteger());
    }
    return -1;
}

/// Taps each in the twin, which clicks it in the window. A tap while a panel slides in does nothing, in the window as
/// in the twin.
void TapInTurn(MirroredReader& mirror, std::initializer_list<const char*> targets) {
    for (const char* target : targets) {
        Playtest(mirror.Stage().App()).Wait(1.2);
        mirror.Twin().Tap(target);
    }
}

TEST(RealWindow, ClicksLeadToALineOfDialogueAndTheGameQuitsInOrder) {
    const VirtualDisplay display;
    const RealGame game;
    const auto process = game.Start(WindowEnvironment(display));
    WindowDriver(game, display).ClickThroughToADialogue();

    process->Signal(SIGTERM);
    EXPECT_EQ(process->Wait(), 0) << process->Output();
    EXPECT_FALSE(game.HasLogged(" Exception: "));
}

/// The stored save right after a kill, and after the next start.
struct KilledAndStartedAgain {
    std::string Killed;
    std::string Again;
};

/// A new player's game in a window, played from the first story's home screen through its twin by `play`, is killed as
/// a crash or a flat battery would end it by `kill`. Then it starts again without a window until it logs `settled`, and
/// quits.
KilledAndStartedAgain KillAfter(const std::function<void(MirroredReader&, const RealGame&)>& play,
                                const std::function<void(const RealGame&, ChildProcess&)>& kill,
                                std::string_view settled) {
    const VirtualDisplay display;
    const RealGame game;
    const auto process = game.Start(WindowEnvironment(display));
    {
        MirroredReader mirror(game, display, Files::InstallFolder() / "content");
        mirror.Twin().OpenStory(0);
        play(mirror, game);
        mirror.WaitForTheSameLine();
    }
    kill(game, *process);
    EXPECT_EQ(process->Wait(), 128 + SIGKILL);
    KilledAndStartedAgain saves{.Killed = game.StoredSave()};

    const auto again = game.Start(RealGame::kNoWindow);
    if (!game.WaitForLog(settled)) throw std::runtime_error(Format("The game did not log {}", settled));
    again->Signal(SIGTERM);
    EXPECT_EQ(again->Wait(), 0) << again->Output();
    saves.Again = game.StoredSave();
    return saves;
}

TEST(RealWindow, AGameKilledOnceTheServerHasCountedAVoteHasSpentTheTicketOnceAndCountsItOnce) {
    const KilledAndStartedAgain saves = KillAfter(
        [](MirroredReader& mirror, const RealGame&) {
            TapInTurn(mirror, {"buttonCharacterAward", "Bravest", "Mirel Ashby", "buttonBuyVote", "offer2/buttonBuy",
                               "Buy for 45", "buttonShopClose", "ticket2", "buttonVote"});
        },
        [](const RealGame& game, ChildProcess& process) {
            // The server has counted the vote, and the next start must not count it again.
            if (!game.WaitForLog("Vote Success ...")) throw std::runtime_error("The vote was not counted");
            process.Signal(SIGKILL);
        },
        // The reply to the login's fetch of the votes, which the server counts.
        R"("MessageType":"fetch","MessageBody":[)");
    const auto ticketsAndVotes = [](const std::string& save) {
        return std::pair(Stored(save, "VotingTickets", "NumOfTicket", {{"Id", 2}}),
                         Stored(save, "CharacterVotes", "NumOfVote", {{"CharacterId", 1}, {"VoteId", 2}}));
    };
    EXPECT_EQ(ticketsAndVotes(saves.Killed), std::pair(0, 5));
    EXPECT_EQ(ticketsAndVotes(saves.Again), std::pair(0, 5));
}

TEST(RealWindow, AGameKilledRightAfterTheInvitationRewardKeepsTheGemsThatTheServerCounted) {
    const KilledAndStartedAgain saves = KillAfter(
        [](MirroredReader& mirror, const RealGame& game) {
            // The Facebook sign-in, then the sheet of friends, all of whom it invites.
            TapInTurn(mirror, {"menu/buttonInviteFriends", "inviteButton", "buttonSheetConfirm", "buttonSheetConfirm",
                               "closeButton"});
            mirror.WaitForTheSameLine();
            game.JoinFriend("friend1");
            game.JoinFriend("friend3");
            TapInTurn(mirror, {"debuggerBtn", "Fetch Invite Reward"});
        },
        [](const RealGame& game, ChildProcess& process) {
            // The game logs this in the frame that pays the reward, once it has saved, long before the next periodic
            // save: a game that left the gems to that save is killed without them.
            if (!game.WaitForLog("Invite reward saved")) throw std::runtime_error("The reward did not come");
            process.Signal(SIGKILL);
        },
        // The login's reply, which tells how many of the friends the server has paid for.
        R"("MessageType":"login","MessageBody":{"UserId")");
    const auto gemsAndCounted = [](const std::string& text) {
        const JsonDocument save(text);
        const JsonValue account = save.Root().Find("User").value().Find("Accounts").value().Element(0);
        const std::optional<JsonValue> invites = account.Find("InviteData");
        const std::int64_t counted =
            invites && !invites->IsNull() ? invites->Find("TotalCounted").value().AsInteger() : -1;
        return std::pair(save.Root().Find("Player").value().Find("VadUzid").value().AsInteger(), counted);
    };
    EXPECT_EQ(gemsAndCounted(saves.Killed).first, 10);
    EXPECT_EQ(gemsAndCounted(saves.Again), std::pair(std::int64_t{10}, std::int64_t{2}));
}

}  // namespace
}  // namespace narvelle

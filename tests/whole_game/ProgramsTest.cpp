/*
 * Runs the programs as a user would and checks their help, their refusals and how the game
 * survives being killed. The last test keeps one data folder over many starts, kills the game at
 * seeded random delays, and compares each stored save with the one before, so its rounds build on
 * each other.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <thread>

#include "support/RealGame.h"
#include "whole_game/Effort.h"

namespace narvelle {
namespace {

using testing::HasSubstr;

// Waits without a time limit, so it suits programs that end by themselves. Any status but 0 counts
// as a refusal.
void ExpectOneLineRefusal(ChildProcess& program, const std::string& about) {
    EXPECT_NE(program.Wait(), 0);
    EXPECT_THAT(program.Output(), HasSubstr(about));
    EXPECT_EQ(std::ranges::count(program.Output(), '\n'), 1) << program.Output();
}

TEST(Programs, AnswerHelpAndRefuseAWrongArgumentInOneLine) {
    for (const std::string name :
         {"narvelle", "narvelle-server", "narvelle-pack", "narvelle-playtest", "narvelle-bare-window"}) {
        ChildProcess help({ChildProcess::Program(name), "--help"});
        EXPECT_EQ(help.Wait(), 0);
        EXPECT_THAT(help.Output(), HasSubstr("Usage"));
        ChildProcess wrong({ChildProcess::Program(name), "--nonsense"});
        // The line has to name the program that refuses.
        ExpectOneLineRefusal(wrong, name);
    }
}

TEST(Programs, TheGameRefusesToRunWithoutADisplayOrTwice) {
    RealGame game;
    ExpectOneLineRefusal(*game.Start({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"}),
                         "display");

    const auto first = game.Start(RealGame::kNoWindow);
    // The second start must meet a game that is fully up, or the two could race for who is first.
    ASSERT_TRUE(game.WaitForLog(RealGame::kEnginesStarted));
    ExpectOneLineRefusal(*game.Start(RealGame::kNoWindow), "already running");
    first->Signal(SIGINT);
    EXPECT_EQ(first->Wait(), 0);
    // The refused start must not have disturbed the first game, which prints nothing in a normal
    // run.
    EXPECT_EQ(first->Output(), "");
}

TEST(Programs, AKillAtAnyMomentKeepsTheLastCompletedSave) {
    RealGame game;
    // The seed fixes the delays, but what the game is doing when a kill arrives still depends on
    // the machine.
    std::mt19937 random(Effort::Seed());
    // Sleeps from 0 to `most` - 1 microseconds, so 600'000 stays below 0.6 seconds.
    const auto pause = [&](int most) { std::this_thread::sleep_for(std::chrono::microseconds(random() % most)); };
    // No signal is sent here. The process handle goes out of scope right after the wait, before
    // the caller reads the save.
    const auto playToTheEnd = [&] {
        const auto process = game.Start(RealGame::kNoWindow);
        EXPECT_TRUE(game.WaitForLog(RealGame::kEnginesStarted));
    };

    playToTheEnd();
    const std::string firstAccount = RealGame::AccountOf(game.StoredSave());
    ASSERT_NE(firstAccount, "");
    double lastSaved = RealGame::LastActiveOf(game.StoredSave());
    for (int round = 0, rounds = Effort::Rounds(6); round < rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Without these files the start has to download again. Of six rounds, 0 and 3 do so: round
        // 0 is killed while starting, round 3 while quitting.
        if (round % 3 == 0) std::filesystem::remove_all(game.DataFolder() / "files");
        const auto process = game.Start(RealGame::kNoWindow);
        if (round % 2 == 0) {
            pause(600'000);  // while it starts and downloads
            process->Signal(SIGKILL);
            // A start that fails ends by itself.
            ASSERT_EQ(process->Wait(), 128 + SIGKILL) << process->Output();
        } else {
            ASSERT_TRUE(game.WaitForLog(RealGame::kEnginesStarted));
            process->Signal(SIGTERM);
            pause(30'000);  // while it saves on the way out
            process->Signal(SIGKILL);
            // The game may have finished its save and quit before the kill, so 0 is as good as
            // 137.
            ASSERT_THAT(process->Wait(), testing::AnyOf(0, 128 + SIGKILL)) << process->Output();
        }
        const std::string save = game.StoredSave();
        ASSERT_EQ(RealGame::AccountOf(save), firstAccount);
        // Never an older save than the last that was completed.
        ASSERT_GE(RealGame::LastActiveOf(save), lastSaved);
        // Raises the bar for the next round, so that a save can't slip back step by step.
        lastSaved = RealGame::LastActiveOf(save);
    }
    playToTheEnd();
    EXPECT_EQ(RealGame::AccountOf(game.StoredSave()), firstAccount);
}

}  // namespace
}  // namespace narvelle

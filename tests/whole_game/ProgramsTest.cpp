#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <thread>

#include "platform/base/JsonValue.h"
#include "platform/storage/Database.h"
#include "support/RealGame.h"
#include "whole_game/Effort.h"

namespace narvelle {
namespace {

using testing::HasSubstr;

const std::vector<std::string> kNoWindow = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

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
        ExpectOneLineRefusal(wrong, name);
    }
}

TEST(Programs, TheGameRefusesToRunWithoutADisplayOrTwice) {
    RealGame game;
    ExpectOneLineRefusal(*game.Start({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"}),
                         "display");

    const auto first = game.Start(kNoWindow);
    ASSERT_TRUE(game.WaitForLog(RealGame::kEnginesStarted));
    ExpectOneLineRefusal(*game.Start(kNoWindow), "already running");
    first->Signal(SIGINT);
    EXPECT_EQ(first->Wait(), 0);
    EXPECT_EQ(first->Output(), "");
}

/// The save as it lies on the disk; empty before the first one.
std::string StoredSave(const RealGame& game) {
    Database store(game.DataFolder() / "preferences/preferences.db");
    EXPECT_EQ(store.Run("PRAGMA integrity_check")[0][0], "ok");
    if (store.Run("SELECT name FROM sqlite_master").empty()) return "";
    const auto rows = store.Run("SELECT value FROM preferences WHERE key = 'UserData'");
    return rows.empty() ? "" : rows[0][0];
}

TEST(Programs, AKillAtAnyMomentKeepsTheLastCompletedSave) {
    RealGame game;
    std::mt19937 random(Effort::Seed());
    const auto pause = [&](int most) { std::this_thread::sleep_for(std::chrono::microseconds(random() % most)); };
    const auto playToTheEnd = [&] {
        const auto process = game.Start(kNoWindow);
        EXPECT_TRUE(game.WaitForLog(RealGame::kEnginesStarted));
    };
    const auto account = [&] {
        return JsonDocument(StoredSave(game)).Root().Find("User")->Find("UserName")->AsString();
    };

    playToTheEnd();
    const std::string firstAccount = account();
    ASSERT_NE(firstAccount, "");
    for (int round = 0, rounds = Effort::Rounds(6); round < rounds; ++round) {
        if (round % 3 == 0) std::filesystem::remove_all(game.DataFolder() / "files");
        const auto process = game.Start(kNoWindow);
        if (round % 2 == 0) {
            pause(600'000);  // while it starts and downloads
        } else {
            ASSERT_TRUE(game.WaitForLog(RealGame::kEnginesStarted)) << "round " << round;
            process->Signal(SIGTERM);
            pause(30'000);  // while it saves on the way out
        }
        process->Signal(SIGKILL);
        process->Wait();
        ASSERT_EQ(account(), firstAccount) << "round " << round;
    }
    playToTheEnd();
    EXPECT_EQ(account(), firstAccount);
}

}  // namespace
}  // namespace narvelle

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/base/Format.h"
#include "support/RealGame.h"

namespace narvelle {
namespace {

using testing::HasSubstr;

namespace fs = std::filesystem;

/// When the save was last written: it is stamped on every frame.
double LastActive(const std::string& save) {
    const JsonDocument document(save);
    const JsonValue statistics = *document.Root().Find("StatisticSaveList");
    for (std::size_t index = 0; index < statistics.ElementCount(); ++index) {
        if (statistics.Element(index).Find("Key")->AsString() == "LastActiveTime")
            return statistics.Element(index).Find("Value")->AsNumber();
    }
    return 0;
}

/// The files that the game keeps on this machine, as a disk, a kill or a hand leaves them between two starts.
class PlayerFiles : public testing::Test {
protected:
    Path Save() const { return game.DataFolder() / "preferences/preferences.db"; }

    /// Runs until every engine has started, and quits.
    void PlayAndQuit() {
        const auto run = game.Start(RealGame::kNoWindow);
        if (!game.WaitForLog(RealGame::kEnginesStarted)) {
            // Deaf to SIGTERM, as a game blocked on a pipe is.
            run->Signal(SIGKILL);
            FAIL() << run->Output();
        }
        run->Signal(SIGTERM);
        EXPECT_EQ(run->Wait(), 0) << run->Output();
    }

    RealGame game;
};

TEST_F(PlayerFiles, ASaveKilledBeforeItsJournalIsWholeOrDamagedKeepsItsAccount) {
    const std::vector<std::pair<std::string, std::function<void(Bytes&)>>> journals = {
        {"whole", [](Bytes&) {}},
        {"with its header damaged",
         [](Bytes& wal) { std::fill_n(wal.begin(), std::min<std::size_t>(32, wal.size()), 'x'); }},
        {"cut to half", [](Bytes& wal) { wal.resize(wal.size() / 2); }},
    };
    for (const auto& [name, damage] : journals) {
        SCOPED_TRACE(name);
        fs::remove_all(game.DataFolder());
        const auto run = game.Start(RealGame::kNoWindow);
        ASSERT_TRUE(game.WaitForLog(RealGame::kEnginesStarted));
        std::string account;
        double saved = 0;
        ASSERT_TRUE(WaitInRealTime([&] {
            const std::string save = game.StoredSave();
            if (save.empty() || RealGame::AccountOf(save).empty()) return false;
            // A second save with the account, so that the first has been folded into the main file.
            if (!account.empty() && LastActive(save) > saved) return true;
            account = RealGame::AccountOf(save);
            saved = LastActive(save);
            return false;
        }));
        run->Signal(SIGKILL);
        EXPECT_EQ(run->Wait(), 128 + SIGKILL);

        const Path wal = Save().string() + "-wal";
        if (Files::Exists(wal)) {
            Bytes bytes = Files::Read(wal);
            damage(bytes);
            Files::Write(wal, bytes);
        }
        PlayAndQuit();
        EXPECT_FALSE(game.HasLogged(R"("MessageType":"register")"));
        const std::string save = game.StoredSave();
        EXPECT_EQ(RealGame::AccountOf(save), account);
        EXPECT_GE(LastActive(save), saved);
    }
}

}  // namespace
}  // namespace narvelle

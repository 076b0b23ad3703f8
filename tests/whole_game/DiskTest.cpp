#include <gmock/gmock.h>

#include <csignal>

#include "platform/base/Format.h"
#include "support/PrivateMounts.h"
#include "support/RealGame.h"

namespace narvelle {
namespace {

using testing::HasSubstr;
using testing::Not;

class Disk : public testing::Test {
protected:
    void SetUp() override {
        const auto first = game.Start(RealGame::kNoWindow);
        ASSERT_TRUE(game.WaitForLog(RealGame::kEnginesStarted));
        first->Signal(SIGTERM);
        ASSERT_EQ(first->Wait(), 0);
        lastSave = game.StoredSave();
        ASSERT_NE(lastSave, "");
    }

    /// Plays on the disk as `mounts` have it, and quits, which saves. The game tells the player and goes on with
    /// the last save: it signs in with its account, and no new one is made.
    void ExpectToldAndPlayedOnTheLastSave(const PrivateMounts& mounts) {
        std::vector<std::string> command = game.Command();
        command.emplace_back("--verbose");  // for the log file can't be written either
        ChildProcess run(mounts.Inside(command), RealGame::kNoWindow);
        ASSERT_TRUE(WaitInRealTime([&] { return Strings::Contains(run.Output(), RealGame::kEnginesStarted); }));
        run.Signal(SIGTERM);
        EXPECT_EQ(run.Wait(), 0);
        const std::string log = run.Output();
        EXPECT_THAT(log, HasSubstr("add popup"));
        EXPECT_THAT(log, HasSubstr("The game can't store its data: the disk is full or read-only"));
        EXPECT_THAT(log, HasSubstr(Format(R"("UserName":"{}")", RealGame::AccountOf(lastSave))));
        EXPECT_THAT(log, Not(HasSubstr(R"("MessageType":"register")")));
    }

    RealGame game;
    std::string lastSave;
};

TEST_F(Disk, AReadOnlyDataFolderIsToldAndItsSaveIsPlayedAndKept) {
    {
        const Path folder = game.DataFolder();
        const PrivateMounts readOnly(Format("mount --bind '{0}' '{0}' && mount -o remount,bind,ro '{0}'", folder));
        ExpectToldAndPlayedOnTheLastSave(readOnly);
    }
    EXPECT_EQ(game.StoredSave(), lastSave);
}

TEST_F(Disk, AFullDiskIsToldAndKeepsTheLastSave) {
    const Path folder = game.DataFolder();
    const PrivateMounts full(
        Format("cp -a '{0}' '{0}.before' && mount -t tmpfs -o size=2m tmpfs '{0}' && "
               "cp -a '{0}.before/.' '{0}' && (cat /dev/zero >'{0}/filler' 2>/dev/null || true)",
               folder));
    ExpectToldAndPlayedOnTheLastSave(full);

    const TempFolder copy;
    std::filesystem::copy(full.SeenFromHere(folder / "preferences"), copy.Get(),
                          std::filesystem::copy_options::recursive);
    EXPECT_EQ(RealGame::StoredSave(copy.Get() / "preferences.db"), lastSave);
}

}  // namespace
}  // namespace narvelle

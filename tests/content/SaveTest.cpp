/*
 * Follows the player's save between memory and the preferences database: when it is written, how
 * it is backed up and restored, and what the player is told when the store is damaged, full or not
 * writable. The tests change `History` as a marker and then look for it in the database through a
 * connection of their own, so they see what was really stored and not what the app remembers. Time
 * passes only through `RunSeconds`, which makes the save period testable to the half second.
 */
#include <sys/resource.h>

#include <csignal>

#include "content/DataManager.h"
#include "content/DownloadEngine.h"
#include "content/SaveDataManager.h"
#include "content/StorageProblems.h"
#include "core/engine/GameEngine.h"
#include "platform/storage/Database.h"
#include "support/GameTest.h"

namespace narvelle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// While it lives, no file of this process can grow.
class FullDisk {
public:
    // The signal is ignored before the limit is set, because its default action ends the process.
    // Once it is ignored, a write past the limit just fails with an error.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops to zero. The hard limit stays, since an ordinary process
        // couldn't raise it again afterwards.
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back first, so there is no moment at which a write could raise the signal
        // with its old handler in place.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before;
};

class SaveTest : public GameTest {
protected:
    static std::string& History() { return G::Data()->UserData.History; }

    /// What a start after a kill would find.
    std::string OnDisk(const std::string& key = "UserData") {
        const auto rows = Store().Run("SELECT value FROM preferences WHERE key = ?", {key});
        // "absent" tells a missing row from one that holds an empty text; both occur in these
        // tests.
        return rows.empty() ? "absent" : rows[0][0];
    }
    void Damage(const std::string& key, const std::string& text) {
        // Quitting saves, so the app has to end before the text is written, or it would overwrite
        // the damage.
        app.reset();
        Store().Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, text});
    }
    static std::vector<StorageProblem> Told() {
        std::vector<StorageProblem> problems;
        for (const auto& message : StorageProblems::TakeMessages()) problems.push_back(message.Problem);
        return problems;
    }

private:
    Database Store() { return Database(setup.DataFolder / "preferences" / "preferences.db"); }
};

TEST_F(SaveTest, SavesEverySixSecondsOnPauseAndOnQuitEvenIfTheEnginesNeverStart) {
    for (const bool starts : {true, false}) {
        SCOPED_TRACE(starts);
        Publish();
        // For the second round this claims every request without answering it, which keeps the
        // engines from starting.
        server->Intercept = [starts](const auto&) { return !starts; };
        Launch();
        app->RunSeconds(1);
        ASSERT_EQ(G::Engine()->Started(), starts);
        History() = ".1.";
        // 1 + 4.5 = 5.5 seconds are still short of the first save at 6; the next 1.5 seconds pass
        // it.
        app->RunSeconds(4.5);
        EXPECT_THAT(OnDisk(), Not(HasSubstr(".1.")));
        app->RunSeconds(1.5);
        EXPECT_THAT(OnDisk(), HasSubstr(".1."));

        History() = ".2.";
        app->SetPaused(true);
        EXPECT_THAT(OnDisk(), HasSubstr(".2."));
        app->SetPaused(false);
        History() = ".3.";
        app.reset();
        EXPECT_THAT(OnDisk(), HasSubstr(".3."));
    }
}

TEST_F(SaveTest, QuittingBeforeTheSaveWasLoadedLeavesIt) {
    Boot();
    History() = ".1.";
    // The new app hasn't loaded the save yet. Neither the explicit `save` nor the quit inside
    // `Restart` may write its empty data over ".1.".
    Launch();
    G::Data()->save();
    Restart();
    EXPECT_EQ(History(), ".1.");
}

TEST_F(SaveTest, NothingIsWrittenBackAfterAReset) {
    Boot();
    G::Save()->SetInteger("flag", 1);
    G::Save()->Reset();
    // Covers a whole save period, and the quit after it is one more occasion to write.
    app->RunSeconds(10);
    app.reset();
    for (const char* key : {"UserData", "ConfigData", "flag"}) EXPECT_EQ(OnDisk(key), "absent");
}

TEST_F(SaveTest, ARestoreNeedsBothBackupsAndKeepsTheRowsInPlace) {
    Boot();
    StorySave* row = G::Data()->UserData.GetStorySave(1);
    // Only one of the two backups exists here, so `Restore` has to leave the row at 1.
    G::Save()->SetData("UserData.BAK", G::Data()->UserData);
    row->LastEpisodeID = 1;
    G::Data()->Restore();
    EXPECT_EQ(row->LastEpisodeID, 1);

    G::Data()->Backup();
    row->LastEpisodeID = 2;
    G::Data()->Restore();
    EXPECT_EQ(G::Data()->UserData.GetStorySave(1), row);
    EXPECT_EQ(row->LastEpisodeID, 1);
    EXPECT_EQ(OnDisk(), OnDisk("UserData.BAK"));
}

TEST_F(SaveTest, ADamagedRecordIsKeptAsideAndThePlayerIsTold) {
    Boot();
    // The text breaks off in the middle of a row and there is no backup yet, so the game begins
    // with a fresh save. The settings "{}" lack every field but are valid, and aren't reported.
    Damage("UserData", R"({"History":".1.","Stories":[{"Id")");
    Damage("ConfigData", "{}");
    Boot();
    EXPECT_EQ(History(), ".");
    EXPECT_THAT(Told(), ElementsAre(StorageProblem::SaveLost));

    History() = ".2.";
    G::Data()->Backup();
    // This time a backup with ".2." exists and is used. "[]" is valid JSON too, but not an object,
    // so the settings count as damaged.
    Damage("UserData", "");
    Damage("ConfigData", "[]");
    Boot();
    EXPECT_EQ(History(), ".2.");
    EXPECT_THAT(Told(), ElementsAre(StorageProblem::SettingsDamaged, StorageProblem::SaveRestored));
    EXPECT_THAT(OnDisk("UserData.DAMAGED"), HasSubstr(".1."));
    // The second damaged text, which was empty, gets a key of its own, so the first one isn't
    // overwritten.
    EXPECT_EQ(OnDisk("UserData.DAMAGED.2"), "");
    Restart();
    EXPECT_THAT(Told(), testing::IsEmpty());
}

TEST_F(SaveTest, AFullDiskIsToldOnceAndLeavesTheLastSaveAndTheCache) {
    Boot();
    History() = ".1.";
    G::Data()->save();
    const Path cached = DownloadEngine::GenerateDefaultTarget("en.json");
    const Bytes before = Files::Read(cached);
    server->Files["new"] = "newer bytes";
    {
        const FullDisk full;
        History() = ".2.";
        // Several saves fail in 20 seconds, and the download below fails to write as well, but
        // together they give one message.
        app->RunSeconds(20);
        G::Download()->Download(std::make_shared<DownloadObject>("http://content.test/new", cached));
    }
    EXPECT_THAT(Told(), ElementsAre(StorageProblem::CannotWrite));
    EXPECT_THAT(OnDisk(), HasSubstr(".1."));
    EXPECT_EQ(Files::Read(cached), before);
    // One more save period is enough: saving goes on by itself once there is room.
    app->RunSeconds(7);
    EXPECT_THAT(OnDisk(), HasSubstr(".2."));
}

TEST_F(SaveTest, AStoreThatCannotBeOpenedIsToldAndTheGameStillStarts) {
    Files::Write(setup.DataFolder / "preferences", "a file where the folder belongs");
    Boot();
    EXPECT_THAT(Told(), ElementsAre(StorageProblem::CannotWrite));
}

TEST_F(SaveTest, AStoreThatCanOnlyBeReadIsToldAndTheSavedGameGoesOn) {
    Boot();
    History() = ".1.";
    app.reset();
    // Its journal can't be made, as in a folder that may only be read.
    const Path journal = setup.DataFolder / "preferences/preferences.db-wal";
    ASSERT_TRUE(std::filesystem::create_directory(journal));
    Boot();
    EXPECT_EQ(History(), ".1.");
    EXPECT_THAT(Told(), ElementsAre(StorageProblem::CannotWrite));
    History() = ".2.";
    app.reset();
    // Takes the obstacle away so that the check can open the database. ".2." was never stored,
    // although quitting tried to.
    std::filesystem::remove(journal);
    EXPECT_THAT(OnDisk(), HasSubstr(".1."));
}

TEST_F(SaveTest, TheDumpOfTheUserDataHoldsNoPassword) {
    debugConsole = true;
    Boot();
    Damage("UserData", R"({"User":{"UserName":"ida","Password":"hunter2"}})");
    Boot();
    EXPECT_THAT(LogText(), HasSubstr(R"("UserName":"ida")"));
    // `Damage` stored the password in plain text, so this also requires that the record has been
    // rewritten since.
    EXPECT_THAT(LogText() + OnDisk(), Not(HasSubstr("hunter2")));
}

}  // namespace
}  // namespace narvelle

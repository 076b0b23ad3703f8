/*
 * Runs the real game as a child process on files that were damaged, swapped for pipes or folders,
 * made unreadable or blown up between two starts. What the game did is judged from outside, by its
 * exit status, its output, its log and the files it leaves. Most tests play once to get good
 * files, spoil one of them, and then expect either a normal run with a popup (PlayAndQuit, Told)
 * or a refusal in one line (ExpectOneLineRefusal). Files are read after the process has been
 * waited for, since a running game may still write them.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/base/Format.h"
#include "support/RealGame.h"

namespace narvelle {
namespace {

using testing::HasSubstr;

namespace fs = std::filesystem;

// The size in bytes of a healthy key file, as the first start leaves it.
constexpr std::size_t kKeySize = 64;
constexpr std::string_view kKeyDamaged = "The key that protects your account on this device was damaged";

// Expects the program to end by itself with status 1 after a single line that contains `about`.
// One that stays silent is killed, so the status check fails instead of the test hanging. The line
// has to end with a newline, as newlines are what is counted.
void ExpectOneLineRefusal(ChildProcess& program, const std::string& about) {
    // A start that hangs would never say a word.
    if (!WaitInRealTime([&] { return !program.Output().empty(); }, 60)) program.Signal(SIGKILL);
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(program.Output(), HasSubstr(about));
    EXPECT_EQ(std::ranges::count(program.Output(), '\n'), 1) << program.Output();
}

/// The files that the game keeps on this machine, as a disk, a kill or a hand leaves them between two starts.
class PlayerFiles : public testing::Test {
protected:
    Path Key() const { return game.DataFolder() / "keys/credentials.key"; }
    // The fifth word of the command line, so this depends on the order in which RealGame::Command
    // builds it.
    Path Config() const { return game.Command()[4]; }

    /// Whether the last start has shown the player a popup with that text.
    bool Told(std::string_view text) const {
        // `text` has to be the beginning of the popup's description, because it is looked up right
        // behind the label.
        return game.HasLogged("add popup") && game.HasLogged(Format("Description : {}", text));
    }

    /// Runs until every engine has started, and quits.
    void PlayAndQuit() {
        const auto run = game.Start(RealGame::kNoWindow);
        if (!game.WaitForLog(RealGame::kEnginesStarted)) {
            // Deaf to SIGTERM, as a game blocked on a pipe is.
            run->Signal(SIGKILL);
            // FAIL leaves this function alone; the calling test goes on to its own checks.
            FAIL() << run->Output();
        }
        // Status 0 shows that the game quit in order, so its files are complete when the test
        // reads them.
        run->Signal(SIGTERM);
        EXPECT_EQ(run->Wait(), 0) << run->Output();
    }

    /// The game as it starts with a setting merged into its config file.
    std::unique_ptr<ChildProcess> StartWithSetting(std::string_view setting) const {
        Bytes config = Files::Read(Config());
        // Goes in right behind the opening brace: {"A":1} with "Platform": {} becomes {"Platform":
        // {},"A":1}. The added comma needs a file that holds at least one setting already. The
        // change stays on disk, so a caller that tries several settings has to restore the file in
        // between.
        config.insert(config.find('{') + 1, Format("{},", setting));
        Files::Write(Config(), config);
        return game.Start(RealGame::kNoWindow);
    }

    RealGame game;
};

TEST_F(PlayerFiles, ASaveKilledBeforeItsJournalIsWholeOrDamagedKeepsItsAccount) {
    // Each case edits the bytes of the journal in place. The header case stops at the end of a
    // journal shorter than 32 bytes.
    const std::vector<std::pair<std::string, std::function<void(Bytes&)>>> journals = {
        {"whole", [](Bytes&) {}},
        {"with its header damaged",
         [](Bytes& wal) { std::fill_n(wal.begin(), std::min<std::size_t>(32, wal.size()), 'x'); }},
        {"cut to half", [](Bytes& wal) { wal.resize(wal.size() / 2); }},
    };
    for (const auto& [name, damage] : journals) {
        SCOPED_TRACE(name);
        // Every case begins as a new player, so the account to be kept is made in that very run.
        fs::remove_all(game.DataFolder());
        const auto run = game.Start(RealGame::kNoWindow);
        // What a damaged journal falls back to is the main file, so the kill comes once that holds the account.
        const std::string killed =
            game.KillWhenStored(*run, [](const std::string& save) { return !RealGame::AccountOf(save).empty(); });
        // 137 shows that the game was still alive when the kill came, and hadn't ended by itself.
        EXPECT_EQ(run->Wait(), 128 + SIGKILL);
        ASSERT_NE(killed, "") << run->Output();
        const std::string account = RealGame::AccountOf(killed);
        const double saved = RealGame::LastActiveOf(killed);

        const Path wal = game.SaveFile().string() + "-wal";
        // A kill may leave no journal behind. Then nothing is damaged, and the next start is
        // checked all the same.
        if (Files::Exists(wal)) {
            Bytes bytes = Files::Read(wal);
            damage(bytes);
            Files::Write(wal, bytes);
        }
        PlayAndQuit();
        // To register would mean that the game gave up the old account for a new one.
        EXPECT_FALSE(game.HasLogged(R"("MessageType":"register")"));
        const std::string save = game.StoredSave();
        EXPECT_EQ(RealGame::AccountOf(save), account);
        EXPECT_GE(RealGame::LastActiveOf(save), saved);
    }
}

TEST_F(PlayerFiles, ADamagedKeyIsKeptAsideAndToldAndOnlyAMissingOneIsMadeQuietly) {
    PlayAndQuit();
    ASSERT_EQ(Files::Read(Key()).size(), kKeySize);
    EXPECT_FALSE(Told(kKeyDamaged));

    // Each damage finds a whole key, because the run before it has made a new one. The 64 GB are a
    // file grown without writing its contents, and opening a pipe that nobody writes to would
    // block a careless reader.
    const std::vector<std::pair<std::string, std::function<void(const Path&)>>> damages = {
        {"a byte appended", [](const Path& key) { Files::Write(key, Files::Read(key) + "x"); }},
        {"cut short", [](const Path& key) { Files::Write(key, Files::Read(key).substr(0, 20)); }},
        {"emptied", [](const Path& key) { Files::Write(key, ""); }},
        {"64 GB", [](const Path& key) { fs::resize_file(key, std::uintmax_t{64} << 30); }},
        {"a pipe",
         [](const Path& key) {
             fs::remove(key);
             mkfifo(key.c_str(), 0600);
         }},
        {"a folder",
         [](const Path& key) {
             fs::remove(key);
             fs::create_directory(key);
         }},
    };
    const Path aside = Key().string() + ".DAMAGED";
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage(Key());
        // Type, size and contents are noted before the start, for afterwards a new key lies at
        // this path.
        const fs::file_type type = fs::status(Key()).type();
        const std::uintmax_t size = type == fs::file_type::regular ? fs::file_size(Key()) : 0;
        // Contents are compared below 128 bytes, which spares reading the 64 GB. A pipe and a
        // folder count as size 0 here, and are compared only if TryRead returns something.
        const auto bytes = size < kKeySize * 2 ? Files::TryRead(Key()) : std::nullopt;
        PlayAndQuit();
        EXPECT_TRUE(Told(kKeyDamaged));
        ASSERT_EQ(fs::status(aside).type(), type);
        if (type == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(aside), size);
        }
        if (bytes) {
            EXPECT_EQ(Files::Read(aside), *bytes);
        }
        EXPECT_EQ(Files::Read(Key()).size(), kKeySize);
        // A copy left over from this case would let the next one pass without the game keeping
        // anything.
        fs::remove_all(aside);
    }
}

TEST_F(PlayerFiles, AKeyThatCantBeReadStopsTheStartInOneLineAndIsLeftAlone) {
    PlayAndQuit();
    const Bytes key = Files::Read(Key());
    fs::permissions(Key(), fs::perms::none);
    // Whoever the tests run as, a user of its own namespace without privileges is refused the file.
    const std::vector<std::string> asAUser = {"unshare", "--user", "--map-user=1000", "--map-group=1000"};
    std::vector<std::string> probe = asAUser;
    // First proves that such a user really is refused the key. Otherwise the test would say
    // nothing about the game.
    probe.insert(probe.end(), {"cat", Key()});
    ChildProcess canRead(probe);
    // User namespaces are needed here as they are for the disk tests.
    ASSERT_NE(canRead.Wait(), 0) << canRead.Output();
    ASSERT_THAT(canRead.Output(), HasSubstr("Permission denied"));

    std::vector<std::string> command = asAUser;
    for (const std::string& part : game.Command()) command.push_back(part);
    ChildProcess run(command, RealGame::kNoWindow);
    ExpectOneLineRefusal(run, Key());
    EXPECT_THAT(run.Output(), HasSubstr("Permission denied"));
    EXPECT_EQ(fs::status(Key()).permissions(), fs::perms::none);
    // Readable again for the test itself, which can now compare the contents.
    fs::permissions(Key(), fs::perms::owner_read);
    EXPECT_EQ(Files::Read(Key()), key);
    EXPECT_FALSE(fs::exists(Key().string() + ".DAMAGED"));
}

TEST_F(PlayerFiles, EverySettingOfTheWrongKindStopsTheStartInOneLine) {
    const Bytes sound = Files::Read(Config());
    for (const auto& [setting, about] : std::vector<std::pair<std::string, std::string>>{
             {R"("isUsingDebugConsole": "maybe")", "isUsingDebugConsole: expected true or false"},
             {R"("Platform": {})", "Platform: expected a text"},
             {R"("NetworkTimeoutSeconds": "soon")", "NetworkTimeoutSeconds: expected a whole number"},
             {R"("WEB_CLIENT_ID": [1])", "WEB_CLIENT_ID: expected a text"},
             {R"("AdsGameId": {"a": 1})", "AdsGameId: expected a text"},
             {R"("URLAbout": [])", "URLAbout: expected a text"},
             {R"("filenameBootup": "../../escape.json")", "filenameBootup: '../../escape.json' leads out"},
             {R"("filenameGameDB": "/tmp/GameDB.json")", "filenameGameDB: '/tmp/GameDB.json' leads out"},
             {R"("filenameProjectResources": "")", "filenameProjectResources: '' leads out"},
         }) {
        SCOPED_TRACE(setting);
        Files::Write(Config(), sound);
        const auto run = StartWithSetting(setting);
        ExpectOneLineRefusal(*run, Format("{}: {}", Config(), about));
    }
    EXPECT_FALSE(fs::exists(game.DataFolder().parent_path() / "escape.json"));
}

TEST_F(PlayerFiles, WhatIsNoFileIsRefusedAsADamagedOneIs) {
    PlayAndQuit();
    const std::string lastSave = game.StoredSave();
    for (const char* name : {"preferences.db", "preferences.db-wal"}) {
        SCOPED_TRACE(name);
        const Path pipe = game.SaveFile().parent_path() / name;
        const Path kept = pipe.string() + ".kept";
        std::error_code absent;  // the journal, after a clean exit
        // With an error code the rename doesn't throw if there is no journal to move. The rename
        // back then finds nothing either.
        fs::rename(pipe, kept, absent);
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        PlayAndQuit();
        EXPECT_TRUE(Told("The game can't store its data"));
        // The game must not have replaced the pipe with a file of its own.
        EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
        fs::remove(pipe);
        fs::rename(kept, pipe, absent);
    }
    EXPECT_EQ(game.StoredSave(), lastSave);

    // A config file is a few lines: a huge one is refused unread.
    fs::resize_file(Config(), std::uintmax_t{4} << 30);
    const auto huge = game.Start(RealGame::kNoWindow);
    ExpectOneLineRefusal(*huge, Format("Can't read {}: larger than", Config()));
    fs::remove(Config());
    ASSERT_EQ(mkfifo(Config().c_str(), 0600), 0);
    const auto pipe = game.Start(RealGame::kNoWindow);
    ExpectOneLineRefusal(*pipe, Format("Can't read {}", Config()));
}

}  // namespace
}  // namespace narvelle

/*
 * Plays the game on randomly damaged manifests, databases, bundles, scripts, server replies and
 * saves, and demands that no exception is recorded and that the player is never stuck. A test
 * makes its damage with Mutated, puts it where the game will read it, and calls
 * ExpectPlayOrAMessage, which starts the game and heads into the first chapter. Repeat wipes the
 * data folder between rounds, so that one round's damage can't reach the next through stored
 * files. One seeded generator, `dice`, drives both the damage and the random taps, so a round
 * can't be replayed without the rounds before it.
 */
#include "content/DataManager.h"
#include "core/engine/GameEngine.h"
#include "platform/base/Strings.h"
#include "platform/storage/Database.h"
#include "platform/storage/Preferences.h"
#include "playtest/Reader.h"
#include "playtest/ScreenReader.h"
#include "support/SampleOnFakeServer.h"
#include "whole_game/Effort.h"
#include "whole_game/RandomPlayer.h"

namespace narvelle {
namespace {

constexpr const char* kFirstScript = "s01e01c01_dusk";

class Damage : public SampleOnFakeServer {
protected:
    // Works on its own copy and makes one to three edits, fewer once no byte is left. An edit may
    // change nothing, such as an erase of 0 bytes, so callers can't count on a difference.
    Bytes Mutated(Bytes bytes) {
        for (int count = 1 + dice.Below(3); count > 0 && !bytes.empty(); --count) {
            const std::size_t at = dice.Below(static_cast<int>(bytes.size()));
            // The next digit from `at` on. In {"Id":17} with `at` 2 that is the 1, and case 4 then
            // makes {"Id":9999917}. Where no digit follows, npos is cut down to the last byte,
            // which keeps the index valid.
            const std::size_t digit = std::min(bytes.find_first_of("0123456789", at), bytes.size() - 1);
            switch (dice.Below(8)) {
                // With `at` 0 nothing is left, and the loop ends before it would draw a position
                // in an empty text.
                case 0: bytes.resize(at); break;
                case 1: bytes.erase(at, dice.Below(40)); break;
                case 2: bytes[at] = static_cast<char>(dice.Below(256)); break;
                case 3: bytes[at] ^= 1; break;
                // These leave the JSON sound, and so reach further in.
                case 4: bytes.insert(digit, "99999"); break;
                case 5: bytes.insert(digit, "-"); break;
                default: bytes[digit] = static_cast<char>('0' + dice.Below(10));
            }
        }
        return bytes;
    }

    /// Heads for the first lines of the first chapter. Wherever that ends, the screen must offer something to press.
    void ExpectPlayOrAMessage() {
        StartGame();
        Playtest player(*app);
        player.Timeout = 20;
        try {
            player.Tap("LoadingInitial/buttonPlay");
            player.Wait(2);
            if (player.Shows("panelNews")) player.Tap("panelNews/closeBtn");
            for (const char* step :
                 {"Button Story 0", "buttonPlayStory", "buttonContinueStory", "loadingDialogue/buttonPlay"})
                player.Tap(step);
            player.Wait(4);
        } catch (const PlaytestFailure&) {
            // Damage may well block the road. Then the player is told so, or can get back to a menu and play on.
            const ScreenReader screen;
            const bool told = screen.Shows("PopupNotification/textDescription") ||
                              screen.Shows("PopupConfirmation/textDescription") || screen.Shows("Download Failed");
            // A failure thrown here, inside the handler, isn't caught again and so fails the test.
            if (!told) dice.ReturnToAMenu(*app);
        }
        // These fail if the player is left without anything to press.
        for (int step = 0; step < 8; ++step) dice.Step(*app);
        EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    }

    /// Each round is a first start.
    void Repeat(const std::function<void()>& round) {
        for (int i = 0, rounds = Effort::Rounds(4); i < rounds && !HasFailure(); ++i) {
            SCOPED_TRACE(i);
            // The application goes first, so that whatever it writes while closing is deleted too.
            app.reset();
            std::filesystem::remove_all(setup.DataFolder);
            round();
        }
    }

    void RepeatWithOneOf(const std::vector<std::string>& files) {
        Repeat([&] {
            const std::string& name = files[dice.Below(static_cast<int>(files.size()))];
            server->Publish(name, Mutated(Original(name)));
            ExpectPlayOrAMessage();
            // Without this the next round could play on two damaged files at once.
            server->Publish(name, Original(name));
        });
    }

    RandomPlayer dice{Effort::Seed()};
};

TEST_F(Damage, ToTheManifests) {
    const auto sound = server->Files;
    Repeat([&] {
        const std::string name = dice.Below(2) ? "Android/Bootup.json" : "Android/ProjectResource.json";
        server->Files[name] = Mutated(sound.at(name));
        ExpectPlayOrAMessage();
        server->Files[name] = sound.at(name);
    });
}

TEST_F(Damage, ToTheDatabaseAndTheLanguages) {
    // Named three times, the database is the likely pick in three rounds of four.
    RepeatWithOneOf({"GameDB.json", "GameDB.json", "GameDB.json", "language_en.json"});
}

TEST_F(Damage, ToBundles) {
    RepeatWithOneOf({kFirstScript, "atlas_ui_layout-1", "frame_big-1", "bg_loading_story-1", "bg_canal",
                     "circles_color", "uidialogues01e01c01", "mirel_happy"});
}

TEST_F(Damage, ToAScript) {
    Repeat([&] {
        // Nothing needs restoring: the next round replaces the same script, made from the original
        // again.
        PublishScript(kFirstScript, Mutated(OriginalScript(kFirstScript)));
        ExpectPlayOrAMessage();
    });
}

TEST_F(Damage, ToTheGameServersReplies) {
    server->Intercept = [this](const std::shared_ptr<HttpExchange>& exchange) {
        // Requests without a body are declined here. Each of the others gets a reply with damage
        // of its own, even within one round.
        if (!exchange->PostBody) return false;
        exchange->Reply(200, Mutated(R"({"ResponseCode":0,"MessageBody":{"UserId":"17","UserName":"guest17",
            "DisplayName":"Guest 17","Accounts":[{"AccountType":"Google","AccountId":"5"}],"StoryId":1,"Rate":4.5}})"));
        return true;
    };
    Repeat([&] { ExpectPlayOrAMessage(); });
}

TEST_F(Damage, ToTheSaveWhichIsNeverOverwrittenWhenUnreadable) {
    StartGame();
    Reader(*app).OpenStory(0);
    const std::string sound = Json::ToString(G::Data()->UserData);
    Repeat([&] {
        const std::string damaged = Mutated(sound);
        AppTest::Restart();
        Service<Preferences>().SetString("UserData", damaged);
        ExpectPlayOrAMessage();
        AppTest::Restart();
        try {
            // The parser itself decides what counts as unreadable. Damage that still parses, such
            // as a changed digit, asks for no kept copy, and neither does an empty text.
            if (!damaged.empty()) Json::Parse<UserData>(damaged);
        } catch (const JsonError&) {
            EXPECT_EQ(Service<Preferences>().GetString("UserData.DAMAGED"), damaged);
        }
    });
}

/// Whether the store's tables can be read at all.
bool Readable(const Bytes& store) {
    // Looks at a copy in a folder of its own, so that opening it can't alter the file under test.
    const TempFolder folder;
    Files::Write(folder / "copy.db", store);
    try {
        Database::ReadOnly(folder / "copy.db").Run("SELECT key, value FROM preferences");
        return true;
    } catch (const FileError&) {
        return false;
    }
}

TEST_F(Damage, ToTheSaveFileWhichIsLeftAloneWhenUnreadable) {
    StartGame();
    Reader(*app).OpenStory(0);
    app.reset();
    const Path file = setup.DataFolder / "preferences/preferences.db";
    const Bytes sound = Files::Read(file);
    // Repeat won't do here: it would delete the damaged file along with the data folder.
    for (int i = 0, rounds = Effort::Rounds(4); i < rounds && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        const Bytes damaged = Mutated(sound);
        Files::Write(file, damaged);
        ExpectPlayOrAMessage();
        // Closed before the comparison, so that a write on the way out is noticed as well.
        app.reset();
        if (!Readable(damaged)) {
            EXPECT_EQ(Files::Read(file), damaged);
        }
    }
}

}  // namespace
}  // namespace narvelle

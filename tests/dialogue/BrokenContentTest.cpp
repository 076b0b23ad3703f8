/*
 * Damaged downloads and a damaged save are fed to the sample game to check that the player loses
 * nothing by them. A test changes what the fake server publishes before the game starts, then
 * plays. A fault in the script must end in a notification and the way home, while missing
 * decoration must not stop the chapter.
 */
#include "economy/PlayerManager.h"
#include "platform/base/Strings.h"
#include "platform/storage/Preferences.h"
#include "playtest/Reader.h"
#include "story/ChapterManager.h"
#include "support/SampleOnFakeServer.h"

namespace narvelle {
namespace {

class BrokenContentTest : public SampleOnFakeServer {
protected:
    static constexpr const char* kScript = "s01e01c01_dusk";

    // Being led home is not enough: the money must still be 150 and the chapter unlocked, so the
    // failed attempt has cost nothing.
    void ExpectToBeLedHomeUnharmed() {
        StartGame();
        Reader reader(*app);
        Playtest player(*app);
        reader.OpenStory(0);
        reader.Tap("buttonContinueStory");
        reader.ReadUntil([&] { return player.Shows("PopupNotification"); });
        player.Tap("PopupNotification/buttonOK");
        player.Reach("buttonContinueStory");
        EXPECT_EQ(G::Player()->Money(), 150);
        EXPECT_TRUE(G::Chapter()->GetChapter(1)->Unlocked());
    }
};

TEST_F(BrokenContentTest, AMissingScriptLeadsHome) {
    // The pack itself is valid and can be fetched, but the script's file is not in it.
    server->Publish(kScript, pack::Zip({{"other.json", "{}"}}));
    ExpectToBeLedHomeUnharmed();
}

TEST_F(BrokenContentTest, AMalformedScriptLeadsHome) {
    // Cut after 500 characters, the script breaks off in the middle of its JSON.
    PublishScript(kScript, OriginalScript(kScript).substr(0, 500));
    ExpectToBeLedHomeUnharmed();
}

TEST_F(BrokenContentTest, AnOptionWithoutItsChoiceLeadsHome) {
    // The option now names a choice number that the script does not contain.
    PublishScript(kScript, Strings::Replace(OriginalScript(kScript), "-1\"", "-91\""));
    ExpectToBeLedHomeUnharmed();
}

TEST_F(BrokenContentTest, AChapterPlaysWithoutItsPicturesRingsAndTemplate) {
    for (const char* bundle : {"bg_canal", "mirel_happy", "circles_color", "uidialogues01e01c01"}) {
        server->Publish(bundle, pack::Zip({{"other.json", "{}"}}));
    }
    StartGame();
    Reader reader(*app);
    reader.OpenStory(0);
    reader.PlayChapter();
    EXPECT_EQ(G::Chapter()->CurrentChapter()->ID(), 2);
}

TEST_F(BrokenContentTest, TheStartUpScreenTellsOfASaveThatWasSetAside) {
    AppTest::Restart();
    // The torn text must be stored after the restart and before the game starts, as that is when
    // the save is read.
    Service<Preferences>().SetString("UserData", "{ torn");
    StartGame();
    Playtest(*app).Tap("PopupNotification/buttonOK");
    Reader(*app).OpenStory(0);
}

}  // namespace
}  // namespace narvelle

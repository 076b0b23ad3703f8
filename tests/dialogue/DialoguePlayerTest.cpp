/*
 * A chapter of the sample is read in the running game to check timing, text, sounds, skipping and
 * rewards. Tests that need other content publish it first and then call StartChapter, which goes
 * from the start screen into the dialogue. From there they read on until a certain text shows, act
 * as the player would, and look at the dialogue's objects or at the saved progress.
 */
#include "audio/SoundManager.h"
#include "dialogue/UIDialogue.h"
#include "economy/PlayerManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Strings.h"
#include "platform/dialogue_tree/DialogueTree.h"
#include "platform/widgets/Label.h"
#include "playtest/Reader.h"
#include "story/ChapterManager.h"
#include "support/OggFiles.h"
#include "support/SampleOnFakeServer.h"

namespace narvelle {
namespace {

class DialoguePlayerTest : public SampleOnFakeServer {
protected:
    static constexpr const char* kScript = "s01e01c01_dusk";

    // This has to be called before StartChapter, which loads the script.
    void Rewrite(std::string_view what, std::string_view with) {
        PublishScript(kScript, Strings::Replace(OriginalScript(kScript), what, with));
    }
    void StartChapter() {
        StartGame();
        Reader reader(*app);
        reader.OpenStory(0);
        reader.Tap("buttonContinueStory");
        reader.Tap("loadingDialogue/buttonPlay");
    }
    bool Shows(std::string_view what) { return Playtest(*app).Shows(what); }
    void ReadUntil(std::string_view what) {
        Reader(*app).ReadUntil([&] { return Shows(what); });
    }
};

TEST_F(DialoguePlayerTest, ASubChapterStartsAQuarterSecondAfterTheLoaderHasFadedOut) {
    StartChapter();
    const DialogueTree& tree = Service<DialogueTree>();
    const auto startsAfterFadingOut = [&](const char* panelName) {
        SCOPED_TRACE(panelName);
        const SceneObject* panel = Scene::Find("loadingDialogue")->Find(panelName);
        ASSERT_TRUE(app->RunUntil([&] { return panel->ActiveSelf(); }));
        // The wait also ends if the dialogue starts too early, so that the next check fails with
        // its message instead of the fault passing unnoticed.
        ASSERT_TRUE(app->RunUntil([&] { return !panel->ActiveSelf() || tree.IsActive(); }));
        EXPECT_FALSE(tree.IsActive()) << "started while the loader was still fading";
        // A quarter of a second lies between the two checks: nothing has started after 0.2
        // seconds, and the start must come within the following 0.1.
        app->RunSeconds(0.2);
        EXPECT_FALSE(tree.IsActive());
        EXPECT_TRUE(app->RunUntil([&] { return tree.IsActive(); }, 0.1));
    };
    startsAfterFadingOut("canvasGroup");
    ReadUntil("Every evening");
    // Until the line's panel has come in, the dialogue takes no call.
    app->RunSeconds(1);
    Scene::Find("UIDialogue")->GetComponent<UIDialogue>()->UI_CompleteSubChapter();
    startsAfterFadingOut("panelLoadingSubChapter");
}

TEST_F(DialoguePlayerTest, ALineIsRevealedByWholeCharactersAndNeverShowsATag) {
    // The text mixes tags with characters of two and three bytes in UTF-8, so a reveal that
    // counted bytes would cut one apart.
    Rewrite("Every evening for", "<b>Évé</b><i>ç</i>ñ 時計 for");
    StartChapter();
    const Label* line = Scene::Find("UIDialogue")->Find("dialogueNarative/textDialogue")->GetComponent<Label>();
    // Each step adds three visible characters, counting the blank but not the tags: after "Évé"
    // come "çñ " and then "時計 ".
    for (const char* expected : {"Évé", "Évéçñ ", "Évéçñ 時計 "}) {
        const std::string before = line->ShownText();
        ASSERT_TRUE(app->RunUntil([&] { return line->ShownText() != before; }));
        EXPECT_EQ(line->ShownText(), expected);
    }
}

TEST_F(DialoguePlayerTest, AnOptionWithoutAChoiceNumberMovesOn) {
    // Removing the number leaves an option that points to no choice, and tapping it must simply
    // lead to the next line.
    Rewrite("-1\"", "\"");
    StartChapter();
    ReadUntil("Mirel the apprentice");
    Playtest player(*app);
    player.Tap("Mirel the apprentice");
    player.Expect("I took notes");
}

TEST_F(DialoguePlayerTest, TapsDuringAnEffectSkipNoLine) {
    StartChapter();
    ReadUntil("boom");
    Playtest player(*app);
    // The taps fall into the effect, and the line after it must still be there to read once it is
    // over.
    for (int tap = 0; tap < 3; ++tap) player.TapAt({0, 480});
    player.Wait(5);
    EXPECT_TRUE(Shows("You've a spring in your hair"));
}

TEST_F(DialoguePlayerTest, ALinesSoundPlays) {
    StartChapter();
    ReadUntil("It does not come");
    const AudioSource* source = G::Sound()->CurrentBGMSource();
    EXPECT_EQ(ToText(source->Clip()), "amb_fog");
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(DialoguePlayerTest, ASoundOfThirtyThousandChainedStreamsIsRefusedInALineAndTheChapterPlaysOnWithoutIt) {
    Bytes sound = AssetBundle::Open(ContentFolder() / "amb_fog")->ReadFile("amb_fog", ".ogg").value().Content;
    // The real sound stays at the front, so the file begins as a playable one and is refused only
    // for the length of its chain.
    for (int i = 0; i < 30'000; ++i) sound += ogg_files::TinyVorbisStream(1000 + i);
    server->Publish("amb_fog", pack::Zip({{"amb_fog.ogg", sound}}));
    StartChapter();
    ReadUntil("It does not come");
    const AudioSource* source = G::Sound()->CurrentBGMSource();
    // The source may be null when no music is playing, so it is checked before its clip is read.
    EXPECT_NE(ToText(source ? source->Clip() : nullptr), "amb_fog");
    // Reading on shows that the refusal does not hold up the dialogue. The message must appear in
    // the log exactly once.
    ReadUntil("Something pale leans over the town wall");
    EXPECT_THAT(
        Strings::Split(LogText(), "\n"),
        testing::Contains(testing::HasSubstr("amb_fog/amb_fog.ogg: the sound is refused, as it chains")).Times(1));
}

TEST_F(DialoguePlayerTest, FastForwardCompletesTheSubChaptersUpToTheLastAndOffersTheEnd) {
    StartChapter();
    ReadUntil("Every evening");
    Chapter* chapter = G::Chapter()->CurrentChapter();
    const std::vector<SubChapter*> chain = chapter->SubChapters();
    // At least three are needed so that there is one between the first and the last to be skipped.
    ASSERT_GE(chain.size(), 3u);
    Scene::Find("UIDialogue")->GetComponent<UIDialogue>()->UI_EndDialogue();

    Playtest player(*app);
    player.Expect("PopupChapterEnded");
    EXPECT_EQ(chapter->CurrentSubChapter(), chain.back());
    // Skipping completes all but the last sub-chapter. That one stays current and the chapter open
    // until the player confirms the end in the popup.
    for (const SubChapter* subChapter : chain) EXPECT_EQ(subChapter->Completed(), subChapter != chain.back());
    EXPECT_FALSE(G::Chapter()->HasCompleted(chapter));
    player.Tap("PopupChapterEnded/continueButton");
    player.Expect("PopupChapterResult");
    EXPECT_TRUE(G::Chapter()->HasCompleted(chapter));
}

TEST_F(DialoguePlayerTest, LevelsEarnedAtOnceAreCelebratedOneAfterTheOther) {
    StartGame();
    Reader(*app).OpenStory(0);
    // The amount is enough for two levels at once, and each must get its own popup, 2 before 3,
    // with none left over afterwards.
    G::Player()->AddCurrencyValue(CurrencyType::Exp, 260);
    Playtest player(*app);
    for (int level : {2, 3}) {
        player.Expect(Format("You reached level {}!", level));
        player.Tap("PopupReward/buttonOK");
        player.Tap("confirmButton");
    }
    player.ExpectNot("PopupLevelUp");
    EXPECT_EQ(G::Player()->Level(), 3);
}

}  // namespace

}  // namespace narvelle

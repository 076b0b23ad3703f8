/*
 * Reads the sample's two stories from a new save to their end, once in each language. SetUp
 * changes the language and hangs a check on the reader that gathers raw keys and overflowing
 * labels as screens come up. The test moves through menus and chapters, and TearDown then judges
 * the gathered faults together with the stage's errors and exceptions.
 */
#include <gmock/gmock.h>

#include "content/LocalizationManager.h"
#include "core/engine/GameEngine.h"
#include "economy/PlayerManager.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Label.h"
#include "playtest/GameStage.h"
#include "playtest/Reader.h"
#include "story/ChapterManager.h"
#include "story/StoryManager.h"
#include "whole_game/RandomPlayer.h"

namespace narvelle {
namespace {

using testing::IsEmpty;

class WholeSample : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // The engine has to be running before the language can be changed through its managers.
        ASSERT_TRUE(stage.App().RunUntil([] { return G::Engine()->Started(); }));
        G::Localization()->ChangeLanguage(GetParam());
        ASSERT_EQ(G::Localization()->CurrentLanguage(), G::Localization()->GetLanguageByCode(GetParam()));
        stage.App().RunSeconds(1);
        reader.OnScreen = [this] {
            // A set keeps a text that shows on many screens down to one entry.
            for (std::string& key : RawKeysOnScreen()) faults.insert("raw key: " + key);
            for (const Label* label : Scene::Root()->GetComponentsInChildren<Label>()) {
                if (label->ActiveInScene() && label->MinFontSize() > 0 && label->Overflows())
                    faults.insert("overflow: " + label->Text());
            }
        };
    }

    void TearDown() override {
        // Faults are judged here rather than where they are found, so one run lists them all, even
        // when the test's body ended early.
        EXPECT_THAT(faults, IsEmpty());
        // On a first run the jukebox stops at the second album, which is not owned yet. The news board traces at
        // this level.
        EXPECT_THAT(stage.TakeErrors(),
                    testing::Each(testing::ContainsRegex("^You don't have this album yet|^CharImage|^USER #")));
        EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
    }

    void Play(int firstChapter, int lastChapter) {
        for (int id = firstChapter; id <= lastChapter; ++id) {
            // Chapters must follow one another by themselves: reading one has to make the next id
            // current.
            ASSERT_EQ(G::Chapter()->CurrentChapter(), G::Chapter()->GetChapter(id));
            // A player without a key waits for the next free one.
            ASSERT_TRUE(stage.App().RunUntil([] { return G::Player()->Key() >= 1; }, 700));
            reader.PlayChapter();
        }
    }

    // Must stay above `reader`, which is built from this stage's application.
    GameStage stage{{}};
    Reader reader{stage.App()};
    std::set<std::string> faults;
};

TEST_P(WholeSample, PlaysFromANewSaveToTheEndOfBothStories) {
    reader.OpenStory(0);
    Play(1, 6);
    reader.Tap("buttonContinueStory");
    reader.Tap("ButtonEpisode 1");
    reader.Tap("buttonUnlockEpisode");
    reader.Tap("actions/buttonChapters");
    reader.Tap("ButtonChapter 0");  // unlocks it
    reader.Tap("ButtonChapter 0");
    // Reading goes on until chapter 8 is current, which is what Play checks first.
    reader.ReadUntil([] { return G::Chapter()->CurrentChapter() == G::Chapter()->GetChapter(8); });
    Play(8, 9);
    EXPECT_TRUE(G::Story()->GetStory(1)->Completed());

    reader.Tap("buttonExit");
    reader.Tap("Button Story 1");
    reader.Tap("buttonPlayStory");
    reader.ReadUntil([] { return Scene::Name() == "SceneHome"; });
    Play(10, 11);
    // The history ends with both chapters of the second story, in the order they were read.
    EXPECT_THAT(stage.Evaluate("Chapter.History"), testing::EndsWith(".10.11."));
}

INSTANTIATE_TEST_SUITE_P(In, WholeSample, testing::Values("EN", "ID"), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace narvelle

/*
 * Checks that a saved game survives changes to the published content. The one test plays a chapter
 * on the sample, publishes a database with rows removed and added, starts again on the same save,
 * and then returns to the sample. After each start the history must read as it was left and
 * another chapter must be playable. The helpers rely on that order, since the save to compare with
 * is taken from the game still running before the restart.
 */
#include "characters/CharacterManager.h"
#include "content/DataManager.h"
#include "content/SaveDataManager.h"
#include "content/records/GameDB.h"
#include "core/engine/GameEngine.h"
#include "economy/PlayerManager.h"
#include "platform/base/Json.h"
#include "playtest/Reader.h"
#include "story/ChapterManager.h"
#include "support/SampleOnFakeServer.h"

namespace narvelle {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class ChangingContent : public SampleOnFakeServer {
protected:
    // Searches afresh after each removal, so no pointer or iterator into the changed list is used
    // again. It ends when no row matches, at once for an empty list.
    template <class Row, class Test>
    static void RemoveIf(RowList<Row>& rows, Test test) {
        while (const Row* row = rows.FindIf(test)) rows.Remove(row);
    }

    /// Starts on the content as it is published, and checks that the save was read as it was left.
    void StartAndExpectTheSave() {
        // Kept as text before StartGame replaces the data it comes from. A save that could not be
        // read would show as a damaged copy or as a different history.
        const std::string save = Json::ToString(G::Data()->UserData);
        StartGame();
        ASSERT_TRUE(app->RunUntil([] { return G::Engine()->Started(); }));
        EXPECT_FALSE(G::Save()->HasKey("UserData.DAMAGED"));
        EXPECT_EQ(G::Data()->UserData.History, Json::Parse<UserData>(save).History);
        EXPECT_THAT(TakeExceptions(), IsEmpty());
    }

    /// From the home screen of the first story through its current chapter, once a key has come.
    void PlayTheNextChapter() {
        Reader reader(*app);
        reader.OpenStory(0);
        // Keys come with time, so the game may have to run on for a while, here up to 700 seconds,
        // before the chapter can be paid for.
        ASSERT_TRUE(app->RunUntil([] { return G::Player()->Key() >= 1; }, 700));
        // A copy, because playing the chapter makes the original longer.
        const std::string history = G::Data()->UserData.History;
        reader.PlayChapter();
        EXPECT_GT(G::Data()->UserData.History.size(), history.size());
        EXPECT_THAT(TakeExceptions(), IsEmpty());
    }
};

TEST_F(ChangingContent, ASaveOfTheSampleLoadsAfterChaptersCharactersAndItemsComeAndGo) {
    // The untouched text, from which the changed database is made and which is published again at
    // the end.
    const std::string sample = Original("GameDB.json");
    StartGame();
    PlayTheNextChapter();
    // The history, a character and an item have to be in the save before their rows go; without
    // them the restarts would prove nothing.
    ASSERT_THAT(G::Data()->UserData.History, HasSubstr(".1."));
    const CharacterSave* met = G::Data()->UserData.Characters.FindIf([](const auto& row) { return row.Id == 3; });
    ASSERT_NE(met, nullptr);
    const InventorySave* held = nullptr;
    for (const InventorySave& row : G::Data()->UserData.Inventories) {
        if (row.Value > 0) held = &row;
    }
    ASSERT_NE(held, nullptr);
    // The id is copied because the pointer leads into the save data, which the next start
    // replaces.
    const int heldId = held->Id;
    const double money = G::Player()->Money();

    // The first chapter, with what belongs to it, a character met there and an item held go; one of each comes.
    GameDB changed = Json::Parse<GameDB>(sample);
    RemoveIf(changed.Chapters, [](const auto& row) { return row.Id == 1; });
    RemoveIf(changed.ChapterUnlockPrices, [](const auto& row) { return row.ChapterId == 1; });
    RemoveIf(changed.ChapterCharacters, [](const auto& row) { return row.ChapterId == 1 || row.CharacterId == 3; });
    // The choices are linked to the chapter only through its sub-chapters, so they go first.
    // Removing the sub-chapters inside this loop would also change the list it is walking through.
    for (const SubChapterDB& sub : changed.SubChapters) {
        if (sub.ChapterId == 1)
            RemoveIf(changed.ChapterChoices, [&](const auto& row) { return row.SubChapterId == sub.Id; });
    }
    RemoveIf(changed.SubChapters, [](const auto& row) { return row.ChapterId == 1; });
    RemoveIf(changed.ChapterQuizList, [](const auto& row) { return row.ChapterId == 1; });
    RemoveIf(changed.Characters, [](const auto& row) { return row.Id == 3; });
    RemoveIf(changed.Expressions, [](const auto& row) { return row.CharId == 3 || row.ChapterId == 1; });
    RemoveIf(changed.Inventories, [&](const auto& row) { return row.Id == heldId; });
    // Rows that refer to the item go with it, so the new database holds no trophy for an item it
    // lacks.
    RemoveIf(changed.Trophies, [&](const auto& row) { return row.InventoryId == heldId; });
    RemoveIf(changed.GameItems, [](const auto& row) { return row.Id == 1; });
    RemoveIf(changed.GameItemDiscounts, [](const auto& row) { return row.GameItemId == 1; });

    // Copied by value and given a new id, so the original stays and adding to the list cannot
    // disturb the copy. The character, the item and the ware below are made in the same way.
    ChapterDB chapter = *changed.Chapters.Find(2);
    chapter.Id = 20;
    changed.Chapters.Add(chapter);
    changed.ChapterUnlockPrices.Add({.ChapterId = 20, .CurrencyType = CurrencyType::Key, .Price = 1});
    // Borrows the dialogue file of sub-chapter 4, so the new chapter can be played without
    // publishing another file.
    changed.SubChapters.Add({.Id = 200,
                             .Name = "SubChapter_4_Name",
                             .ChapterId = 20,
                             .DialogueFile = changed.SubChapters.Find(4)->DialogueFile});
    CharacterDB character = *changed.Characters.Find(2);
    character.Id = 20;
    character.FirstName = "Newcomer";
    changed.Characters.Add(character);
    changed.ChapterCharacters.Add({.ChapterId = 2, .CharacterId = 20});
    InventoryDB item = *changed.Inventories.begin();
    item.Id = 20;
    changed.Inventories.Add(item);
    GameItemDB ware = *changed.GameItems.begin();
    ware.Id = 20;
    changed.GameItems.Add(ware);

    server->Publish("GameDB.json", Json::ToString(changed));
    StartAndExpectTheSave();
    // Shows that the game really runs on the changed content; otherwise the rest would pass on the
    // old one.
    ASSERT_EQ(G::Chapter()->GetChapter(1), nullptr);
    ASSERT_NE(G::Chapter()->GetChapter(20), nullptr);
    ASSERT_EQ(G::Character()->GetCharacter(3), nullptr);
    EXPECT_EQ(G::Player()->Money(), money);
    PlayTheNextChapter();

    // And back: what went returns, with what the save holds of it.
    server->Publish("GameDB.json", sample);
    StartAndExpectTheSave();
    // The save kept the rows of the character and the item while the content had neither, so both
    // are back with their values.
    EXPECT_NE(G::Data()->UserData.Characters.FindIf([](const auto& row) { return row.Id == 3; }), nullptr);
    EXPECT_GT(G::Data()->UserData.GetInventorySave(heldId)->Value, 0);
    PlayTheNextChapter();
}

}  // namespace
}  // namespace narvelle

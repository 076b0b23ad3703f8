/*
 * Checks which expression a character shows, what expressions cost, how the cast is listed and
 * sorted, and which chapters and ratings change it. The fixture fills the content rows first,
 * Begin() starts the story on them, and Relaunch() starts it again from the save, so what holds
 * after it was stored. Changed rows take effect at the next start. Wallet checks move a copy of
 * the balances along by each expected difference.
 */
#include "support/StoryTest.h"

namespace narvelle {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class Characters : public StoryTest {
protected:
    Characters() {
        db.ExpressionPrices = {
            {.ExpressionType = ExpressionType::Normal, .CurrencyType = CurrencyType::VadUzid, .Price = 30},
            {.ExpressionType = ExpressionType::Inventory, .CurrencyType = CurrencyType::Money, .Price = 8}};
        // Rows 2 and 3 are the defaults of character 1, Ada: one carries her name in other case,
        // the other has "Normal" in its name. Row 4, "norm", is no default, so character 2 starts
        // without an expression.
        db.Expressions = {
            {.Id = 1, .Name = "smile", .CharId = 1, .AppearanceId = 1, .AssetName = "Ada_Smile", .Price = 1},
            {.Id = 2, .Name = "ADA", .CharId = 1, .AppearanceId = 2, .ChapterId = 1},
            {.Id = 3, .Name = "coat_Normal", .CharId = 1, .AppearanceId = 1},
            {.Id = 4, .Name = "norm", .CharId = 2, .AppearanceId = 1}};
    }
};

TEST_F(Characters, DefaultExpressionsAreFreeAndTheFirstIsChosenUntilAnotherIsUsed) {
    Begin();
    EXPECT_EQ(G::Character()->GetCharacter(1)->Expression()->ID(), 2);
    EXPECT_EQ(G::Character()->GetCharacter(2)->Expression(), nullptr);
    EXPECT_THAT(IDs(G::Character()->GetExpressions(0, 2)), ElementsAre(1, 3, 2, 4));
    EXPECT_THAT(IDs(G::Character()->GetExpressions(1, 2)), ElementsAre(2));
    // Being shown by default does not make an expression seen, and a default counts as bought
    // without a purchase.
    EXPECT_TRUE(G::Character()->GetExpression(2)->IsNew());
    EXPECT_TRUE(G::Character()->GetExpression(3)->Bought());

    G::Character()->GetExpression(3)->Use();
    EXPECT_EQ(G::Character()->GetCharacter(1)->Expression()->ID(), 3);
    G::Player()->ChangeAvatar(G::Character()->GetExpression(2));
    Relaunch();
    EXPECT_EQ(G::Character()->GetCharacter(1)->Expression()->ID(), 3);
    EXPECT_EQ(G::Player()->Avatar()->ID(), 2);

    // The saved avatar id now names no row, which must leave the player without an avatar.
    RemoveIf(db.Expressions, [](const ExpressionDB& row) { return row.Id == 2; });
    Relaunch();
    EXPECT_EQ(G::Player()->Avatar(), nullptr);
}

TEST_F(Characters, AnExpressionIsBoughtOnceAtThePriceOfItsType) {
    Begin();
    Wallet expected = Balances();
    // The asset name is found whatever its case. Its price of 30 comes from the type, not from the
    // 1 in the row, and leaves too little for expression 4. The unknown id 99 fails without
    // reporting a shortage.
    EXPECT_TRUE(G::Character()->BuyExpression(G::Character()->GetExpressionByAssetName("ada_smile")->ID()));
    EXPECT_FALSE(G::Character()->BuyExpression(4));
    EXPECT_FALSE(G::Character()->BuyExpression(99));
    EXPECT_THAT(shortOf, ElementsAre(CurrencyType::VadUzid));
    Relaunch();
    // Buying an owned expression again succeeds and takes nothing, so the total stays at one
    // payment of 30.
    EXPECT_TRUE(G::Character()->BuyExpression(1));
    EXPECT_EQ(Balances(), expected += Wallet{.Coins = -30});

    // Offered in this choice, expression 4 changes from the Normal to the Inventory type, so it
    // costs 8 Money and no longer 30 VadUzid.
    ChapterChoice* withItem = G::Chapter()->GetSubChapter(10)->GetChapterChoice(1);
    withItem->SetAvailableExpression(G::Character()->GetExpression(4));
    withItem->UpdateExpressionType();
    EXPECT_TRUE(G::Character()->BuyExpression(4));
    EXPECT_EQ(Balances(), expected += Wallet{.Money = -8});
}

TEST_F(Characters, ListsAreFilteredByNameAndRankedWithinTheWholeCast) {
    Begin();
    CharacterManager& cast = *G::Character();
    EXPECT_THAT(IDs(cast.SortedCharacters()), ElementsAre(1, 3, 2)) << "Ada, Élodie, finn";
    // Find() leaves its matches as the list that Sort() then orders, hence two characters. The
    // rank still counts the whole cast: finn is second of the two but third of Ada, Élodie, finn.
    EXPECT_THAT(IDs(cast.Find("MOOR")), ElementsAre(2, 3));
    EXPECT_THAT(IDs(cast.Sort()), ElementsAre(3, 2));
    EXPECT_EQ(cast.GetCharacter(2)->Rank(), 3);

    // Character 3 is in two chapters and must be listed once, at the earlier: chapter 1 gives 3,
    // then chapter 2 adds 1.
    for (const auto& [chapter, character] : {std::pair(2, 1), {2, 3}, {1, 3}, {6, 2}}) {
        cast.AddChapterCharacter({.ChapterId = chapter, .CharacterId = character});
    }
    EXPECT_THAT(IDs(cast.FindByEpisode("")), ElementsAre(3, 1));
    EXPECT_THAT(IDs(cast.FindByEpisode(1, "élo")), ElementsAre(3));
    EXPECT_THAT(IDs(cast.FindByEpisode(99, "")), ElementsAre(1, 2, 3));

    Play(1);
    Play(2);
    EXPECT_EQ(cast.GetCharacter(3)->UnlockedOnChapterID(), 1);
    EXPECT_EQ(cast.GetCharacter(1)->UnlockedOnChapterID(), 2);
    EXPECT_FALSE(cast.GetCharacter(2)->Unlocked());
}

// The cast's texts are put in order once each, which must give the order that the comparisons give.
TEST_F(Characters, TheCastIsSortedByItsTextsAsTheComparerOrdersThem) {
    db.Characters.Add({.Id = 4, .FirstName = "ada", .LastName = "Quill", .Description = "b"});
    db.Characters.Add({.Id = 5, .FirstName = "Ada", .LastName = "Quill", .Description = "á"});
    db.Characters.Add({.Id = 6, .FirstName = "Elodie", .LastName = "Moor", .Description = "B"});
    Begin();
    CharacterManager& cast = *G::Character();
    struct Case {
        CharacterField Field;
        SortType Direction;
        std::vector<int> Ids;  ///< the same letters go by case and accents, and then stay as the last sort left them
    };
    // Each case starts from the order that the one before it left, so the cases can't be
    // rearranged. Characters 1 and 5 tie on the name and stay 1, 5 in both directions, so
    // descending is not ascending reversed. On the description 2, 3 and 1 tie and keep their order
    // from the second case.
    for (const auto& [field, direction, ids] : {Case{CharacterField::Name, SortType::Ascending, {1, 5, 4, 6, 3, 2}},
                                                Case{CharacterField::Name, SortType::Descending, {2, 3, 6, 4, 1, 5}},
                                                Case{CharacterField::Desc, SortType::Ascending, {2, 3, 1, 5, 6, 4}},
                                                Case{CharacterField::Desc, SortType::Descending, {4, 6, 5, 2, 3, 1}}}) {
        SCOPED_TRACE(Format("{} {}", field, direction));
        // Copied before Sort() changes the list, so that ties start from the same order on both
        // sides.
        std::vector<Character*> compared = cast.SortedCharacters();
        std::ranges::stable_sort(compared, CharacterComparer{field, direction});

        cast.Sort(field, direction);

        EXPECT_THAT(IDs(cast.SortedCharacters()), ElementsAreArray(ids));
        EXPECT_EQ(IDs(cast.SortedCharacters()), IDs(compared));
    }
}

TEST_F(Characters, AChapterResumedAfterARestartUnlocksAndPaysItsWholeCastOnce) {
    // Character 2 is in chapter 1 twice and must count once, and the rows that name 99 are
    // reported and skipped. The report numbers a row by its chapter, hence "row 2" for the last
    // one.
    db.ChapterCharacters = {{.ChapterId = 1, .CharacterId = 1}, {.ChapterId = 1, .CharacterId = 2},
                            {.ChapterId = 2, .CharacterId = 3}, {.ChapterId = 2, .CharacterId = 1},
                            {.ChapterId = 1, .CharacterId = 2}, {.ChapterId = 99, .CharacterId = 1},
                            {.ChapterId = 2, .CharacterId = 99}};
    Begin();
    ASSERT_TRUE(G::Chapter()->UnlockChapter(1, 0, false));
    ASSERT_TRUE(G::Chapter()->StartChapter(1));
    ASSERT_FALSE(G::Chapter()->CompleteChapter());
    Relaunch();
    EXPECT_THAT(errorLines, ElementsAre("ChapterCharacters row 99: ChapterId 99 names no row",
                                        "ChapterCharacters row 2: CharacterId 99 names no row"));
    EXPECT_THAT(IDs(G::Character()->FindByEpisode(1, "")), ElementsAre(1, 2, 3));

    // The loader adds the speakers of what is left to play: finn, who is in the cast already. Ada spoke only before.
    GetChapter(1)->AddCharacter(G::Character()->GetCharacter(2));
    EXPECT_THAT(IDs(GetChapter(1)->Characters()), ElementsAre(1, 2));
    Wallet expected = Balances();
    ASSERT_TRUE(G::Chapter()->StartChapter(1));
    ASSERT_FALSE(G::Chapter()->CompleteChapter());
    ASSERT_TRUE(G::Chapter()->StartChapter(1));
    ASSERT_TRUE(G::Chapter()->CompleteChapter());
    EXPECT_EQ(GetChapter(1)->NumOfCharacterUnlocked(), 2);
    EXPECT_EQ(Balances(), expected += (Wallet{.Exp = 10 + 2 * 3, .Money = 20 + 2 * 4}));
    GetChapter(1)->Reset();

    // The next chapter pays only for the character that it introduces.
    Play(2);
    // Character 1 is in chapter 2 too but was unlocked by chapter 1, so one bonus is paid: 13 Exp
    // and 24 Money, against 16 and 28 for the two characters of chapter 1.
    EXPECT_EQ(Balances(), expected += (Wallet{.Exp = 10 + 3, .Money = 20 + 4, .Keys = -1}));
    for (int character : {1, 2}) EXPECT_EQ(G::Character()->GetCharacter(character)->UnlockedOnChapterID(), 1);
    EXPECT_EQ(G::Character()->GetCharacter(3)->UnlockedOnChapterID(), 2);
}

TEST_F(Characters, ARatingIsFollowedByAFetchOfTheWholeCast) {
    Begin();
    std::vector<std::vector<int>> rankings;
    G::Character()->OnFetchRateCompleted.Subscribe(this, [&](const auto& list) { rankings.push_back(IDs(list)); });
    G::Character()->FetchRateList(1);
    Answer("CharacterRate", R"({"MessageBody":{"CharacterId":1,"TotalRate":2}})");
    EXPECT_FALSE(G::Character()->GetCharacter(1)->IsRated());

    // After the rating come three fetches, one for each character. The list is published once,
    // when the last of them has ended, and the empty reply counts as ended. Totals of 9 and 4 put
    // 3 before 1, and 2 comes last without one.
    ASSERT_TRUE(G::Character()->Rate(3, 5));
    EXPECT_THAT(Answer("CharacterRate", "{}"), testing::HasSubstr(R"("rate","MessageBody":{"CharacterId":3,)"));
    Answer("CharacterRate", R"({"MessageBody":{"CharacterId":3,"TotalRate":9,"Rate":5}})");
    Answer("CharacterRate", "");
    EXPECT_TRUE(rankings.empty());
    Answer("CharacterRate", R"({"MessageBody":{"CharacterId":1,"TotalRate":4}})");
    EXPECT_THAT(rankings, ElementsAre(ElementsAre(3, 1, 2)));
    EXPECT_TRUE(G::Character()->GetCharacter(3)->IsRated());
}

}  // namespace
}  // namespace narvelle

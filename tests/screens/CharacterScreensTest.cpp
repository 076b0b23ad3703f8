/*
 * Drives the character screens of the sample game as a player would: the award page with its votes
 * and ticket shop, the character card, the customisation, the unlocked-characters popup and the
 * story preview. SetUp leaves the game on a story's home screen; a test then taps by name or opens
 * a popup through G, and checks the visible texts together with the state of the managers. The
 * expected amounts follow from the sample database, such as the 150 coins the player starts with.
 */
#include <gmock/gmock.h>

#include "characters/CharacterManager.h"
#include "characters/VotingManager.h"
#include "core/engine/GameEngine.h"
#include "core/time/ODateTime.h"
#include "economy/PlayerManager.h"
#include "economy/rewards/RewardFactory.h"
#include "economy/shop/GameItemManager.h"
#include "platform/bundles/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Canvas.h"
#include "playtest/GameStage.h"
#include "playtest/Playtest.h"
#include "screens/characters/CharacterPictures.h"
#include "screens/characters/award/UICharacterAward.h"
#include "screens/characters/popups/UIPopupCharacterCard.h"
#include "screens/characters/popups/UIPopupUnlockedChar.h"
#include "screens/characters/previews/PreviewAvatarExpressionStory.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/rewards/RewardItem.h"

namespace narvelle {
namespace {

using testing::ElementsAre;

/// Begins on the home screen of the sample's first story.
class CharacterScreensTest : public testing::Test {
protected:
    // The taps follow the order in which the start-up screens appear; Reach then holds the test
    // until the home screen shows its button.
    void SetUp() override {
        for (const char* button : {"buttonPlay", "panelNews/closeBtn", "Button Story 0", "buttonPlayStory"})
            player.Tap(button);
        player.Reach("buttonContinueStory");
    }
    // Exceptions that the stage collected while the app ran fail the test here, even if its own
    // checks passed.
    void TearDown() override { EXPECT_THAT(stage.TakeExceptions(), testing::IsEmpty()); }

    /// The active ones, in the order of the tree.
    template <class T>
    static std::vector<T*> Shown(std::string_view under) {
        std::vector<T*> all = Scene::Find(under)->GetComponentsInChildren<T>();
        std::erase_if(all, [](T* each) { return !each->ActiveInScene(); });
        return all;
    }
    static Character* Cast(int id) { return G::Character()->GetCharacter(id); }
    /// Through the award screen's vote page.
    void OpenTicketShop() {
        player.Tap("buttonCharacterAward");
        player.Tap("Mirel Ashby");
        player.Wait(2);
        player.Tap("buttonBuyVote");
        player.Wait(2);
    }

    GameStage stage{{}};
    Playtest player{stage.App()};
};

TEST_F(CharacterScreensTest, ATabPressedDuringAnAnimationIsNotMarked) {
    player.Tap("buttonCharacterAward");
    player.Tap("Mirel Ashby");
    // No Wait comes before this tap, so it lands while the page is still animating; the tabs below
    // must still mark the first category.
    player.Tap("Bravest");
    player.Wait(2);
    player.Tap("buttonVoteClose");
    player.Expect("Who would you follow into the fog?");
    const auto tabs = Shown<ButtonAwardCategory>("containerAwardCategory");
    EXPECT_TRUE(tabs[0]->IsActive());
    EXPECT_FALSE(tabs[1]->IsActive());
}

TEST_F(CharacterScreensTest, ARowClimbsPastACharacterWhoHasNone) {
    // Expression 9999 leaves character 2 without a row, so seven of the eight characters are
    // listed below.
    Cast(2)->SetExpressionID(9999);
    G::Voting()->GetVotingTicket(1)->SetNumOfTicket(1);
    player.Tap("buttonCharacterAward");
    player.Tap("Orlen Voss");
    player.Wait(2);
    player.Tap("ticket1");
    player.Tap("buttonVote");
    player.Wait(8);
    player.Tap("buttonResultClose");
    player.Expect("+3");

    std::map<float, int> fromTheTop;
    for (auto* row : Shown<ButtonAwardCharacterItem>("containerAwardCharacterItem")) {
        // The height is negated so that the map, which sorts ascending, lists the rows from the
        // top down: a row at Y = -70 gets the key 70.
        fromTheTop[-row->Object()->AnchoredPosition().Y] = row->character->ID();
    }
    // Rows stand 150 apart. Character 4 has climbed over 3 and 1 to the top, and no gap of 300 is
    // left where 2 would have been.
    EXPECT_EQ(fromTheTop, (std::map<float, int>{{70, 4}, {220, 1}, {370, 3}, {520, 5}, {670, 6}, {820, 7}, {970, 8}}));
}

TEST_F(CharacterScreensTest, VotesThatTheSaveLacksComeBackFromTheServer) {
    G::Voting()->GetVotingTicket(3)->SetNumOfTicket(1);
    player.Tap("buttonCharacterAward");
    player.Tap("Sefa Okoro");
    player.Wait(2);
    player.Tap("ticket3");
    player.Tap("buttonVote");
    player.Expect("10 points");
    // Wipes the local count, so the 10 points expected after the restart cannot be read from this
    // save.
    Cast(5)->GetCharacterVoteSave(1)->NumOfVote = 0;

    stage.Restart({});
    Playtest again(stage.App());
    for (const char* button :
         {"buttonPlay", "panelNews/closeBtn", "Button Story 0", "buttonPlayStory", "buttonCharacterAward"})
        again.Tap(button);
    again.Expect("iconRank");
    EXPECT_EQ(Cast(5)->Rank(), 1);
    EXPECT_EQ(Cast(5)->GetCharacterVoteSave(1)->NumOfVote, 10);
}

TEST_F(CharacterScreensTest, ADiscountedTicketNamesTheCurrencyThatIsCharged) {
    // The dates run from 2000 to 2999, so the discount applies whenever the test is run.
    const GameItemDiscountDB row{.Price = 3,
                                 .CurrencyType = CurrencyType::VadUzid,
                                 .Value = 1,
                                 .ValueType = RewardType::VotingTicket,
                                 .StartTime = "20000101 00:00:00",
                                 .EndTime = "29990101 00:00:00"};
    GameItemDiscount discount(row);
    G::GameItem()->GetGameItem(13)->AddDiscount(&discount);
    OpenTicketShop();
    SceneObject* offer = Scene::Find("offer1");
    EXPECT_EQ(offer->Find("currency")->GetComponent<Image>()->Sprite()->Name(), "icon_vaduzid-1");
    EXPECT_EQ(offer->Find("price")->GetComponent<Label>()->Text(), "3");

    player.Tap("offer1/buttonBuy");
    player.Tap("Buy for 3");
    player.Expect("PopupNotEnoughCurrency");
    EXPECT_EQ(Scene::Find("currencyIcon")->GetComponent<Image>()->Sprite()->Name(), "icon_vaduzid-1");
    // The 150 coins are untouched: the purchase asked for 3 VadUzid, and a shortage of them does
    // not fall back to coins.
    EXPECT_EQ(G::Player()->Money(), 150);
}

TEST_F(CharacterScreensTest, ATicketWhoseOfferEndsWhileItsPageIsOpenIsShownAnewBeforeItIsBought) {
    // The offer is placed a day either side of the game's own clock, since SkipTime below moves
    // that clock by two days and thereby ends it.
    const DateTime now = ODateTime::Now();
    const GameItemDiscountDB row{.Price = 3,
                                 .CurrencyType = CurrencyType::Money,
                                 .Value = 1,
                                 .ValueType = RewardType::VotingTicket,
                                 .StartTime = (now - TimeSpan::FromDays(1)).ToString("yyyyMMdd HH:mm:ss"),
                                 .EndTime = (now + TimeSpan::FromDays(1)).ToString("yyyyMMdd HH:mm:ss")};
    GameItemDiscount discount(row);
    G::GameItem()->GetGameItem(13)->AddDiscount(&discount);
    OpenTicketShop();
    player.Tap("offer1/buttonBuy");
    player.Tap("toggleDisableConfirmation");
    player.Tap("Buy for 3");
    EXPECT_EQ(G::Player()->Money(), 147);

    // Asked no more, the player buys on the terms of the offer as it is drawn.
    stage.App().SkipTime(TimeSpan::FromDays(2));
    player.Tap("offer1/buttonBuy");
    player.Wait(0.5);
    // The tile still showed 3 when pressed. That press charges nothing and only redraws it with
    // 10; the next one pays, 147 - 10 = 137.
    EXPECT_EQ(G::Player()->Money(), 147);
    EXPECT_EQ(Scene::Find("offer1")->Find("price")->GetComponent<Label>()->Text(), "10");
    player.Tap("offer1/buttonBuy");
    EXPECT_EQ(G::Player()->Money(), 137);
}

TEST_F(CharacterScreensTest, TheCardFillsStarsInPartAndNeverKeepsAnotherCharactersRating) {
    const auto fills = [] {
        std::vector<float> amounts;
        for (Image* star : Shown<Image>("containerStar")) amounts.push_back(star->FillAmount());
        return amounts;
    };
    // Without a server no rating arrives by itself, so the stars show just what onUpdated is
    // handed here.
    stage.SetServerUp(false);
    G::Popup()->ShowCharacterCard(Cast(1));
    UIPopupCharacterCard* card = G::Popup()->popupCharacterCard;
    card->onUpdated({.CharacterId = 1, .Rate = 3.5});
    EXPECT_THAT(fills(), ElementsAre(1, 1, 1, 0.5, 0));

    G::Popup()->ShowCharacterCard(Cast(2));
    // The card now shows character 2, so a late rating for character 1 has to be dropped, not
    // drawn.
    card->onUpdated({.CharacterId = 1, .Rate = 3.5});
    EXPECT_THAT(fills(), testing::Each(0));

    std::vector<float> sizes;
    for (bool up : {true, true, true, true, true}) {
        card->ButtonPressedFontSize(up);
        sizes.push_back(Shown<Label>("scrollDescription")[0]->FontSize());
    }
    // Steps of 5 lead from 43 to 58; the fifth press ends at 55 instead of 63, and the button for
    // larger text is gone.
    EXPECT_THAT(sizes, ElementsAre(43, 48, 53, 58, 55));
    player.ExpectNot("buttonFontUp");
}

TEST_F(CharacterScreensTest, AReusedTileDoesNotGetThePictureItAskedForEarlier) {
    Image* image = SceneObject::Create("tile")->AddComponent<Image>();
    CharExpression* slow = G::Character()->GetExpression(12);
    // Unloading forces the first request to load the picture again, so that it would arrive after
    // the second request has set the lock.
    slow->UnloadSprite();
    CharacterPictures::ShowExpression(image, slow);
    CharacterPictures::ShowExpression(image, nullptr);
    player.Wait(2);
    EXPECT_EQ(image->Sprite()->Name(), "Icon_lock_locked");
}

TEST_F(CharacterScreensTest, UnlockedCharactersComeInPagesAndThenTheRewards) {
    std::vector<Character*> twelve;
    // After 8 the ids start again at 1, so the twelve entries contain duplicates.
    for (int i = 0; i < 12; ++i) twelve.push_back(Cast(i % 8 + 1));
    std::vector<int> hidden;
    G::Popup()->ShowUnlockedChar(twelve, 3, {RewardFactory::CreateReward(RewardType::Money, 77)},
                                 [&] { hidden.push_back(1); });
    player.Expect("New faces in chapter 3");
    // Twelve entries fill pages of 5, 5 and 2; the last tap leads on to the reward.
    for (std::size_t onPage : {5, 5, 2}) {
        player.Wait(2);
        EXPECT_EQ(Shown<CharacterItem>("charItemParent").size(), onPage);
        player.Tap("nextBtn");
    }
    player.Expect("77");
    EXPECT_EQ(Shown<RewardItem>("charItemParent").size(), 1u);
    player.Tap("nextBtn");
    player.Wait(1);

    // With neither characters nor rewards one tap closes the popup, and its callback still has to
    // run.
    G::Popup()->ShowUnlockedChar({}, 4, {}, [&] { hidden.push_back(2); });
    player.Tap("nextBtn");
    player.Wait(1);
    EXPECT_THAT(hidden, ElementsAre(1, 2));
}

TEST_F(CharacterScreensTest, TheCardKeepsItsSetAvatarCaptionOutsideHomeAndTheAwardScreen) {
    Cast(2)->Unlock(1);
    G::Popup()->ShowCharacterCard(Cast(2));
    player.Expect("Choose an avatar");
    player.Tap("PopupCharacterCard/buttonClose");
    player.Tap("buttonCharacterGallery");
    player.Tap("Kelvoth Marrin");
    player.Expect("Choose an avatar");
}

TEST_F(CharacterScreensTest, CustomisationCarriesTheTextsOfItsSetButtonAndOfItsSuccess) {
    G::Popup()->ShowCharacterCustomize(Cast(2));
    player.Expect("Set as avatar");
    const std::vector<SceneObject*> success = Scene::FindAll("textSuccess");
    ASSERT_EQ(success.size(), 1u);
    EXPECT_EQ(success[0]->GetComponent<Label>()->Text(), "Your avatar has been changed.");
}

TEST_F(CharacterScreensTest, CustomisationChargesOnceAndLeadsHomeFromTheGallery) {
    player.Tap("buttonCharacterGallery");
    player.Reach("exitBtn");
    G::Popup()->ShowCharacterCustomize(Cast(2));
    player.Tap("Button Expression 1/setBtn");
    // The first press on a face buys it, 150 - 50 = 100, and leaves the customisation open.
    EXPECT_EQ(G::Player()->Money(), 100);
    // Buttons 2 and 3 use up the 100 coins, so 4 meets the shortage. Button 1 stands for
    // expression 22, which makes 4 the unbought 25.
    for (int i : {2, 3, 4}) player.Tap(Format("Button Expression {}/setBtn", i));
    player.Expect("PopupNotEnoughCurrency");
    player.Tap("cancelButton");
    EXPECT_FALSE(G::Character()->GetExpression(25)->Bought());

    player.Tap("Button Expression 1/avatarBtn");
    player.Wait(0.6);
    player.Tap("preview/closeBtn");
    // Already bought, so this press sets the avatar without a charge and leads from the gallery to
    // the home screen.
    player.Tap("Button Expression 1/setBtn");
    player.Reach("buttonContinueStory");
    EXPECT_EQ(G::Player()->Avatar()->ID(), 22);
    EXPECT_EQ(G::Player()->Money(), 0);
}

TEST_F(CharacterScreensTest, TheStoryPreviewSellsAnExpressionAndThenSetsIt) {
    Canvas* layer = SceneObject::Create("layer")->AddComponent<Canvas>();
    layer->SetSortOrder(50);
    auto* preview = Resources::Get<Template>("Prefabs/Characters/PreviewAvatarExpressionStory")
                        ->Instantiate<PreviewAvatarExpressionStory>(layer->Object());
    CharExpression* happy = G::Character()->GetExpression(12);
    // The node needs the loaded sprite, so the preview is shown from the callback and not before.
    happy->FetchSprite([preview](SpritePtr sprite) {
        preview->Show(std::make_shared<DialogueNode>(DialogueNode{.tag = "mirel", .sprites = {sprite}}));
    });
    player.Expect("x50");
    player.Tap("buttonCharacterBuy");
    player.Expect("Buy this expression?");
    EXPECT_EQ(G::Player()->Money(), 150);
    player.Tap("Yes");
    player.Tap("buttonCharacterSet");
    player.Expect("Your avatar has been changed.");
    EXPECT_EQ(G::Player()->Money(), 100);
    EXPECT_EQ(G::Player()->Avatar(), happy);
    EXPECT_FALSE(player.Shows("buttonCharacterSet"));

    player.Tap("buttonCharacterCard");
    player.Expect("PopupCharacterCard");
}

}  // namespace
}  // namespace narvelle

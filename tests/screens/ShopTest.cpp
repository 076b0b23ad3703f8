/*
 * Covers paying in the shop and in the inventory, and the way from a shortage of currency to the
 * shop and back. ShopTest instantiates single panels on a canvas of their own, without a home
 * screen, and moves the clock to end a discount. The ShortOfCurrencyTest cases play the whole game
 * instead, because they check which panel lies on top and where closing it leads. PlatinumKeysTest
 * publishes a changed database to vary a conversion rate.
 */
#include <gmock/gmock.h>

#include "characters/CharacterManager.h"
#include "core/engine/GameEngine.h"
#include "economy/PlayerManager.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/rewards/GlobalRewardManager.h"
#include "platform/base/Strings.h"
#include "platform/bundles/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "playtest/GameStage.h"
#include "playtest/Playtest.h"
#include "playtest/Reader.h"
#include "screens/inventory/UIPanelInventory.h"
#include "screens/shop/UIPanelGameShop.h"
#include "screens/shop/UIPanelGlobalRewards.h"
#include "support/GoHome.h"
#include "support/SampleOnFakeServer.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/status/UIPanelFloatingMainMenu.h"

namespace narvelle {
namespace {

/// The sample's shop and inventory panels on their own, over the start-up screen.
class ShopTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(stage.App().RunUntil([] { return G::Engine()->Started(); }));
        G::Popup()->Init();
    }
    void TearDown() override { EXPECT_THAT(stage.TakeExceptions(), testing::IsEmpty()); }

    template <class T>
    static T* Make(const std::string& path) {
        Canvas* layer = SceneObject::Create("layer")->AddComponent<Canvas>();
        layer->SetSortOrder(50);
        return Resources::Get<Template>("Prefabs/" + path)->Instantiate<T>(layer->Object());
    }

    /// With that many gems, presses the three keys that a discount sells for 15 gems instead of 20 this week.
    void PressTheDiscountedKeys(double gems) {
        G::Player()->AddCurrencyValue(CurrencyType::VadUzid, gems);
        Make<UIPanelGameShop>("Shop/PanelGameShop")->Show(RewardType::Key);
        player.Tap({"buttonPrice", 1});
    }
    void EndTheDiscount() { stage.App().SkipTime(TimeSpan::FromDays(8)); }

    GameStage stage{{}};
    Playtest player{stage.App()};
};

TEST_F(ShopTest, TheConfirmationShowsWhatADiscountChargesAndTheOfferEnds) {
    PressTheDiscountedKeys(16);
    player.Tap("Buy for 15");
    // 16 gems less the discounted 15. The remaining 1 is short of the full 20 below, so it stays.
    EXPECT_EQ(G::Player()->VadUzid(), 1);

    EndTheDiscount();
    player.ExpectNot("imageRibbon");
    player.Tap({"buttonPrice", 1});
    player.Tap("Buy for 20");
    player.Expect("PopupNotEnoughCurrency");
    EXPECT_EQ(G::Player()->VadUzid(), 1);
}

TEST_F(ShopTest, AConfirmationWhoseOfferEndsMeanwhileAsksAgainAtTheNewPrice) {
    PressTheDiscountedKeys(40);
    player.Reach("Buy for 15");
    EndTheDiscount();
    // The button still reads 15, but the press must charge neither price: all 40 gems stay until
    // the player agrees to 20, which leaves 20.
    player.Tap("Buy for 15");
    player.Expect("This offer has changed");
    EXPECT_EQ(G::Player()->VadUzid(), 40);

    player.Tap("Buy for 20");
    EXPECT_EQ(G::Player()->VadUzid(), 20);
}

TEST_F(ShopTest, AnOfferBoughtWithoutAskingIsShownAnewWhenItsDiscountEndedSinceItWasDrawn) {
    PressTheDiscountedKeys(40);
    player.Tap("toggleDisableConfirmation");
    player.Tap("Buy for 15");
    EXPECT_EQ(G::Player()->VadUzid(), 25);

    // Just after the offer's countdown has ticked, so that the tile has not yet seen the end when it is pressed.
    const Label* countdown = Scene::Find("GameShopItem 1")->Find("textDurationValue")->GetComponent<Label>();
    // A copy of the text, since the label itself changes and the wait below compares against the
    // old wording.
    const std::string shown = countdown->Text();
    ASSERT_TRUE(stage.App().RunUntil([&] { return countdown->Text() != shown; }));
    EndTheDiscount();
    // The first press meets the ended discount and only redraws the tile, so 25 gems stay; the
    // second pays the full price, 25 - 20 = 5.
    player.Tap({"buttonPrice", 1});
    EXPECT_EQ(G::Player()->VadUzid(), 25);
    player.ExpectNot("imageRibbon");
    player.Tap({"buttonPrice", 1});
    EXPECT_EQ(G::Player()->VadUzid(), 5);
}

TEST_F(ShopTest, AShopThatWasForcedShutOpensAgainOnTheSamePage) {
    UIPanelGameShop* shop = Make<UIPanelGameShop>("Shop/PanelGameShop");
    shop->Show(RewardType::Money);
    player.Wait(0.3);
    // Shut 0.3 seconds after opening. A panel that still took the Money page for open could leave
    // it undrawn at the next Show; a price button proves that it was drawn.
    shop->Reset();
    shop->Show(RewardType::Money);
    player.Reach("buttonPrice");
}

TEST_F(ShopTest, RewardsAnnouncedBeforeThePanelListensAreShownOneAfterTheOther) {
    const std::vector<GlobalReward*> rewards = G::GlobalReward()->GlobalRewards();
    ASSERT_EQ(rewards.size(), 2u);
    // Set before Init, so the panel has to pick up the waiting rewards itself instead of being
    // told of them.
    G::GlobalReward()->GlobalRewardsMeetRequirement = rewards;
    Make<UIPanelGlobalRewards>("Shop/PanelGlobalRewards")->Init();
    player.Tap("buttonClaim");
    EXPECT_TRUE(rewards[0]->Completed());
    EXPECT_FALSE(rewards[1]->Completed());
    player.Tap("buttonClaim");
    EXPECT_TRUE(rewards[1]->Completed());
    player.ExpectNot("buttonClaim");
}

TEST_F(ShopTest, ConvertingTakesItemsInOrderAndLeavesTheRest) {
    const auto& items = G::Inventory()->Inventories();
    // 7 + 5 + 9 = 21 items at 10 for a key make 2 keys. The 20 items come from the first slots on:
    // 7, 5 and then 8 of the 9, so 1 is left, too few for another press.
    items[0]->SetValue(7);
    items[1]->SetValue(5);
    items[2]->SetValue(9);
    Make<UIPanelInventory>("Inventory/PanelInventory")->OpenInventoryTo(PanelInventoryType::PlatinumKey);
    player.Tap("buttonConvert");
    EXPECT_EQ(G::Player()->PlatinumKey(), 2);
    EXPECT_EQ(items[0]->Value() + items[1]->Value(), 0);
    EXPECT_EQ(items[2]->Value(), 1);
    player.Tap("buttonConvert");
    player.Expect("You don't have enough Icon.");
}

/// A way from the home screen to the not-enough-currency popup, and a control of the place where the player asked.
struct WayToTheShop {
    std::string Name;
    // Has to end with the popup showing, as the test goes on by tapping its shop button.
    std::function<void(Playtest&)> Ask;
    // Has to be within reach again after the shop has closed.
    std::string Back;
};

TEST(ShortOfCurrencyTest, TheShopThatThePopupOpensIsOnTopAndClosesBackToWhereThePlayerAsked) {
    const auto tap = [](Playtest& player, std::initializer_list<const char*> targets) {
        for (const char* target : targets) player.Tap(target);
    };
    const auto spendCoins = [] { G::Player()->AddCurrencyValue(CurrencyType::Money, -G::Player()->Money()); };
    // Into the first chapter, after Mirel the apprentice, up to that line.
    const auto readWithMirelTo = [&](Playtest& player, const char* line) {
        // Spent before reading starts, so that the priced choice and the expression further on
        // find the player without coins.
        spendCoins();
        tap(player, {"buttonContinueStory", "buttonPlay"});
        player.TapUntil("buttonNextDialogueNode", "Mirel the apprentice");
        player.Tap("Mirel the apprentice");
        player.TapUntil("buttonNextDialogueNode", line);
    };
    const std::vector<WayToTheShop> ways{
        {"time travel",
         [&](Playtest& player) {
             // The one way that leaves the coins alone: the starting balance does not cover this
             // purchase.
             tap(player, {"buttonContinueStory", "buttonPlay", "timeTravelButton", "buttonBuy"});
         },
         "timeTravel/buttonClose"},
        {"customisation",
         [&](Playtest& player) {
             G::Player()->ChangeAvatar(G::Character()->GetExpression(21));
             // The avatar was changed past the user interface, so the status panel is refreshed by
             // hand before the taps.
             G::UI()->UpdatePanelStatusPlayer();
             spendCoins();
             tap(player, {"extraButton", "changeAvatarButton", "Button Expression 1/setBtn"});
         },
         "PopupCharacterCustomize/buttonClose"},
        {"a priced choice",
         [&](Playtest& player) {
             readWithMirelTo(player, "forty coins");
             player.Tap("forty coins");
         },
         "forty coins"},
        {"a speaker's expression",
         [&](Playtest& player) {
             readWithMirelTo(player, "scenic rate");
             tap(player, {"characterDialogueRight/buttonAvatar", "buttonCharacterBuy", "Yes"});
         },
         "buttonCharacterBuy"},
        {"the confirmation of the award screen's ticket shop",
         [&](Playtest& player) {
             spendCoins();
             tap(player, {"buttonCharacterAward", "Mirel Ashby"});
             player.Wait(2);
             player.Tap("buttonBuyVote");
             player.Wait(2);
             tap(player, {"offer2/buttonBuy", "Buy for 45"});
         },
         "buttonShopClose"},
        {"the confirmation of a quiz",
         [&](Playtest& player) {
             spendCoins();
             tap(player, {"buttonQuiz", "Unlock"});
         },
         "buttonQuiz"},
    };
    for (const WayToTheShop& way : ways) {
        SCOPED_TRACE(way.Name);
        // A fresh game for each way, so that coins spent and panels opened by one do not reach the
        // next.
        GameStage stage{{}};
        Playtest player(stage.App());
        try {
            GoHome(player);
            way.Ask(player);
            // Opens the shop from the popup, asks for an item and declines, then closes the shop.
            // The price button can be pressed only if the shop lies over the popup.
            tap(player, {"goToShopButton", "GameShopItem 0/buttonPrice", "PopupConfirmationBuyItem/buttonClose",
                         "panelGameShop/closeBtn"});
            player.Reach(way.Back);
        } catch (const PlaytestFailure& failure) {
            // A failed step is recorded instead of ending the test, so the ways after it still
            // run.
            ADD_FAILURE() << failure.what();
        }
        EXPECT_THAT(stage.TakeExceptions(), testing::IsEmpty());
    }
}

// Runs on a fake server, through which the test publishes a database of its own.
class PlatinumKeysTest : public SampleOnFakeServer {};

/// At home without coins, with an avatar whose customisation sells faces for coins.
void GoHomeShortOfCoins(Playtest& player) {
    GoHome(player);
    G::Player()->ChangeAvatar(G::Character()->GetExpression(21));
    G::UI()->UpdatePanelStatusPlayer();
    G::Player()->AddCurrencyValue(CurrencyType::Money, -G::Player()->Money());
}

TEST(ShortOfCurrencyTest, APanelOfTheBarThatTakesTheShopsPlaceOpensOnTopTooAndClosesBackToThePopup) {
    for (const auto& [opener, panel] : {std::pair{"avatarButton", "panelInventory/buttonClose"},
                                        std::pair{"musicButton", "panelMusic/closeButton"}}) {
        SCOPED_TRACE(opener);
        GameStage stage{{}};
        Playtest player(stage.App());
        try {
            GoHomeShortOfCoins(player);
            for (const char* target :
                 {"extraButton", "changeAvatarButton", "Button Expression 1/setBtn", "goToShopButton", "cashButton"})
                player.Tap(target);
            // The music button needs the extra menu opened first. The comparison goes through
            // string_view because two char pointers would be compared by address.
            if (std::string_view(opener) == "musicButton") player.Tap("extraButton");
            player.Tap(opener);
            player.Tap(panel);
            player.Reach("PopupCharacterCustomize/buttonClose");
            player.Wait(1);
            // Index 0 puts the menu behind its siblings again, so the popups draw over it.
            EXPECT_EQ(G::Popup()->floatingMainMenu->Object()->SiblingIndex(), 0) << "the menu stays over the popups";
        } catch (const PlaytestFailure& failure) {
            ADD_FAILURE() << failure.what();
        }
        EXPECT_THAT(stage.TakeExceptions(), testing::IsEmpty());
    }
}

TEST(ShortOfCurrencyTest, AShopPageAlreadyOpenUnderThePopupComesOnTopToo) {
    GameStage stage{{}};
    Playtest player(stage.App());
    try {
        GoHomeShortOfCoins(player);
        // cashButton opens the shop before the popup exists, so goToShopButton finds it open and
        // has to raise it.
        for (const char* target :
             {"cashButton", "extraButton", "changeAvatarButton", "Button Expression 1/setBtn", "goToShopButton",
              "GameShopItem 0/buttonPrice", "PopupConfirmationBuyItem/buttonClose", "panelGameShop/closeBtn"})
            player.Tap(target);
        player.Reach("PopupCharacterCustomize/buttonClose");
    } catch (const PlaytestFailure& failure) {
        ADD_FAILURE() << failure.what();
    }
    EXPECT_THAT(stage.TakeExceptions(), testing::IsEmpty());
}

TEST_F(PlatinumKeysTest, TheTabConvertsAtTheRateOfTheDatabase) {
    struct Case {
        int ItemsPerKey;
        int Keys;
        std::string Left;
    };
    // Both cases start with 7 + 5 + 9 = 21 items. At 4 for a key that makes 5 keys and leaves 1 in
    // the last slot; at 12 it makes 1 key, paid by 7 + 5, and the 9 stays whole.
    for (const Case& rate : {Case{4, 5, "0 0 1"}, Case{12, 1, "0 0 9"}}) {
        SCOPED_TRACE(rate.ItemsPerKey);
        // Published before StartGame, so that the start loads the changed rate instead of 10.
        server->Publish("GameDB.json",
                        Strings::Replace(Original("GameDB.json"), "\"InventoryToPlatinumKeyRequired\":10",
                                         Format("\"InventoryToPlatinumKeyRequired\":{}", rate.ItemsPerKey)));
        StartGame();
        Reader(*app).OpenStory(0);
        const auto& items = G::Inventory()->Inventories();
        for (int i = 0; i < 3; ++i) items[i]->SetValue(std::array{7, 5, 9}[i]);

        // The gain is measured against this, so keys held from before the conversion do not count.
        const double before = G::Player()->PlatinumKey();

        Playtest player(*app);
        player.Tap("avatarButton");
        player.Tap("tabPlatinumKeys");
        player.Tap("buttonConvert");
        EXPECT_EQ(G::Player()->PlatinumKey() - before, rate.Keys);
        EXPECT_EQ(Format("{} {} {}", items[0]->Value(), items[1]->Value(), items[2]->Value()), rate.Left);
    }
}

}  // namespace
}  // namespace narvelle

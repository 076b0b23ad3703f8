/*
 * Covers spending: shop items with timed discounts, collectibles bought in one go, and their
 * conversion into platinum keys. Configured rows go into `db` before `Boot`; refusals are checked
 * by unchanged balances and by whether a popup was asked for.
 */
#include "content/DataManager.h"
#include "economy/EconomyTest.h"
#include "economy/inventory/InventoryComparer.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/shop/GameItemManager.h"

namespace narvelle {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using ShopTest = EconomyTest;

TEST_F(ShopTest, TheFirstRunningDiscountSetsPriceAndReward) {
    db.GameItems.Add(
        {.Id = 1, .Name = "Keys", .Price = 40, .CurrencyType = Money, .Value = 2, .ValueType = RewardType::Key});
    texts["Keys"] = "Two keys";
    // The date format of row 7 is refused and logged. Rows 8 and 9 overlap from one second past
    // midnight, which shows that the earlier row wins.
    for (const auto& [id, start] : {std::pair{7, "2030-06-01"}, {8, "20300616 00:00:00"}, {9, "20300616 00:00:01"}}) {
        db.GameItemDiscounts.Add({.Id = id,
                                  .Price = 3,
                                  .CurrencyType = VadUzid,
                                  .Value = 1.0 * id,
                                  .ValueType = RewardType::PlatinumKey,
                                  .StartTime = start,
                                  .EndTime = "20300617 23:59:59",
                                  .GameItemId = 1});
    }
    Boot();
    EXPECT_THAT(LogText(), testing::ContainsRegex("GameItemDiscounts[^\n]*7"));
    GameItemManager& shop = *G::GameItem();
    GameItem* item = shop.GetGameItem("Two keys");
    ASSERT_NE(item, nullptr);
    EXPECT_THAT(shop.GetGameItemByValueType(RewardType::Key), ElementsAre(item));
    EXPECT_THAT(shop.GetGameItemByCurrencyType(VadUzid), ElementsAre());
    EXPECT_TRUE(item->GetCurrentDiscount(DateTime(2030, 6, 16)));
    EXPECT_TRUE(item->GetCurrentDiscount(DateTime(2030, 6, 17, 23, 59, 59)));
    EXPECT_FALSE(item->GetCurrentDiscount(DateTime(2030, 6, 18)));

    Listen(shop.OnBuyGameItem, "bought");
    // No discount runs on the 15th, so the full price applies: two purchases take 80 of 100, the
    // third is short and asks for the popup, and 99 is unknown.
    for (int id : {1, 1, 1, 99}) shop.BuyGameItem(id);
    EXPECT_EQ(TakeHeard(), "bought bought");
    EXPECT_EQ(Player().Money(), 20);
    EXPECT_EQ(Player().Key(), 5);

    // Now it is noon on the 16th: the price is 3 VadUzid, and the 8 platinum keys come from row 8.
    Pass(24 * 3600);
    EXPECT_FALSE(shop.BuyGameItem(1));
    Add(VadUzid, 3);
    EXPECT_TRUE(shop.BuyGameItem(1));
    EXPECT_EQ(Player().VadUzid(), 0);
    EXPECT_EQ(Player().PlatinumKey(), 8);
    EXPECT_THAT(popups, ElementsAre(Money, VadUzid));
}

TEST_F(ShopTest, CollectiblesAreBoughtForOnePriceAndSorted) {
    db.Inventories = {{.Id = 1}, {.Id = 2}};
    Boot();
    InventoryManager& bag = *G::Inventory();
    // 60 is the price of all 3 pieces, not of each, so 40 are left; the next call is short and
    // buys nothing.
    EXPECT_TRUE(bag.BuyInventory(1, 60, Money, 3, false));
    EXPECT_FALSE(bag.BuyInventory(2, 60, Money, 3, false));
    EXPECT_FALSE(bag.HasBought(2));
    EXPECT_FALSE(bag.BuyInventory(9, 1, Money, 1, false));
    EXPECT_TRUE(bag.BuyInventory(2, 60, Money, 4, true));
    EXPECT_EQ(Player().Money(), 40);
    EXPECT_THAT(popups, ElementsAre(Money));

    for (const char* id : {"a", "b"}) G::Data()->UserData.VideDialogues.Add({.Id = id, .Value = 2, .InventoryId = 1});
    // Two rows of 2 make 4; the 3 bought pieces do not count as collected.
    EXPECT_EQ(bag.GetNumOfCollectedInventory(1), 4);
    EXPECT_TRUE(InventoryComparer()(bag.GetInventory(2), bag.GetInventory(1)));
    EXPECT_TRUE(InventoryComparer{InventoryField::Collected}(bag.GetInventory(1), bag.GetInventory(2)));
}

TEST_F(ShopTest, AConversionTakesAllThatIsOfferedOrNothing) {
    db.Inventories = {{.Id = 1}, {.Id = 2}};
    Boot();
    InventoryManager& bag = *G::Inventory();
    Inventory* moths = bag.GetInventory(1);
    Inventory* ribbons = bag.GetInventory(2);
    moths->SetValue(24);
    ribbons->SetValue(9);
    const auto holdings = [&] { return Format("{} {} {}", moths->Value(), ribbons->Value(), Player().PlatinumKey()); };

    // One platinum key takes 10 pieces, so two need 20, and 12 + 7 falls short. The next call
    // offers 25 moths of 24 held, and the ribbon listed before them must not be taken either.
    EXPECT_FALSE(bag.ConvertToPlatinum({{moths, 12}, {ribbons, 7}}, 2));
    EXPECT_FALSE(bag.ConvertToPlatinum({{ribbons, 1}, {moths, 25}}, 2));
    EXPECT_FALSE(bag.ConvertToPlatinum(ribbons));
    EXPECT_EQ(holdings(), "24 9 0");
    // All 22 offered pieces go, though 20 would do.
    EXPECT_TRUE(bag.ConvertToPlatinum({{moths, 14}, {ribbons, 8}}, 2));
    EXPECT_EQ(holdings(), "10 1 2");
    EXPECT_TRUE(bag.ConvertToPlatinum(moths));
    EXPECT_EQ(holdings(), "0 1 3");
}

}  // namespace
}  // namespace narvelle

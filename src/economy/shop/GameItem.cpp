/*
 * Joins a shop row to its reward and discounts and works out which terms apply at a given time.
 * The discounts are borrowed pointers, which must stay valid as long as the item uses them.
 */
#include "economy/shop/GameItem.h"

#include "content/Localize.h"
#include "core/time/ODateTime.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

// The reward is not made one-time, so it pays at each purchase.
GameItem::GameItem(const GameItemDB& db) : Reward(RewardFactory::CreateReward(db.ValueType, db.Value)), _db(db) {}

std::string GameItem::Name() const { return Localize(_db.Name); }

Price GameItem::PriceUnder(const GameItemDiscount* discount) const {
    if (discount) return {discount->CurrencyType(), discount->Price()};
    return {CurrencyType(), Price()};
}

GameItemDiscount* GameItem::GetCurrentDiscount() const { return GetCurrentDiscount(ODateTime::Now()); }

GameItemDiscount* GameItem::GetCurrentDiscount(DateTime currentTime) const {
    // The order of AddDiscount decides: if two discounts overlap, the one added first is used,
    // even when the other is cheaper.
    for (GameItemDiscount* discount : _discounts) {
        if (discount->RunsAt(currentTime)) return discount;
    }
    return nullptr;
}

std::string GameItem::ToString() const {
    return Format("GameItemDB : {}\nDiscount[{}] : {}", _db, _discounts.size(), GetCurrentDiscount());
}

REFLECT(GameItem) {
    FIELDS(Reward);
    PROPERTIES(ID, Name, Price, CurrencyType, Value, ValueType, ImageName, GameItemDiscounts);
    OVERLOAD(GetCurrentDiscount, GameItemDiscount*, () const);
}

}  // namespace narvelle

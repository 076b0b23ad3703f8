#pragma once

#include "economy/Price.h"
#include "economy/shop/GameItemDiscount.h"

namespace narvelle {

/// Something the shop sells, any number of times. Its properties are the base terms, whatever discount runs.
class GameItem : public Owner {
public:
    explicit GameItem(const GameItemDB& db);

    std::shared_ptr<narvelle::Reward> Reward;

    int ID() const { return _db.Id; }
    /// Localised.
    std::string Name() const;
    double Price() const { return _db.Price; }
    narvelle::CurrencyType CurrencyType() const { return _db.CurrencyType; }
    double Value() const { return _db.Value; }
    RewardType ValueType() const { return _db.ValueType; }
    const std::string& ImageName() const { return _db.ImageName; }
    /// What a purchase would be charged now.
    narvelle::Price CurrentPrice() const { return PriceUnder(GetCurrentDiscount()); }
    /// The discount's price, or the base price for null.
    narvelle::Price PriceUnder(const GameItemDiscount* discount) const;

    const std::vector<GameItemDiscount*>& GameItemDiscounts() const { return _discounts; }
    void AddDiscount(GameItemDiscount* discount) { _discounts.push_back(discount); }
    /// The first that runs, or null.
    GameItemDiscount* GetCurrentDiscount() const;
    GameItemDiscount* GetCurrentDiscount(DateTime currentTime) const;

    void FetchReward() { Reward->FetchReward(); }
    std::string ToString() const;

private:
    const GameItemDB& _db;
    std::vector<GameItemDiscount*> _discounts;
};

}  // namespace narvelle

/*
 * Presents one save row as a purchasable item. The accessors read and write the row itself, so a
 * change is in the save data at once and there is no second copy to keep in step.
 */
#pragma once

#include "content/records/EconomyRecords.h"
#include "economy/IPurchasable.h"
#include "economy/rewards/Reward.h"

namespace narvelle {

/// A hidden item that pays its rewards when it is bought. It exists only in the save.
class EasterEgg : public Owner, public IPurchasable {
public:
    // Holds on to the row by reference, so the row has to outlive the egg.
    explicit EasterEgg(EasterEggSave& saveData);

    // Derived from the template id when the egg is made; SetReward replaces the whole list.
    RewardList Rewards;

    int ID() const { return _saveData.Id; }
    void SetID(int id) { _saveData.Id = id; }
    const std::string& Code() const { return _saveData.Code; }
    void SetCode(std::string code) { _saveData.Code = std::move(code); }
    std::string Name() const override { return _saveData.Name; }
    void SetName(std::string name) { _saveData.Name = std::move(name); }
    double Price() const override { return _saveData.Price; }
    void SetPrice(double price) { _saveData.Price = price; }
    narvelle::CurrencyType CurrencyType() const override { return _saveData.CurrencyType; }
    void SetCurrencyType(narvelle::CurrencyType type) { _saveData.CurrencyType = type; }
    bool Bought() const override { return _saveData.Bought; }
    void SetBought(bool bought) override { _saveData.Bought = bought; }
    int RewardTemplateID() const { return _saveData.RewardTemplateId; }
    // Changes the stored id alone. Rewards keeps the old template's list until SetReward is
    // called.
    void SetRewardTemplateID(int id) { _saveData.RewardTemplateId = id; }

    /// Sets the template and makes the rewards anew.
    void SetReward(int rewardTemplateID);
    void OnBuy() override;
    void FetchReward();

    std::string ToString() const;

private:
    EasterEggSave& _saveData;
};

}  // namespace narvelle

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/records/StoryRecords.h"
#include "economy/rewards/Reward.h"
#include "platform/base/Owner.h"

namespace narvelle {

class CharExpression;

/// A dialogue option that the content knows: it may have a price, grant an item, and pay rewards at the chapter's end.
class ChapterChoice : public Owner {
public:
    ChapterChoice(const ChapterChoiceDB& db, ChapterChoiceSave& saveData)
        : _db(db), _saveData(saveData), _choosen(saveData.Count > 0) {}

    int ChoiceNumber() const { return _db.ChoiceNumber; }
    int SubChapterID() const { return _db.SubChapterId; }
    narvelle::CurrencyType CurrencyType() const { return _db.CurrencyType; }
    double Price() const { return _db.Price; }
    int InventoryID() const { return _db.InventoryId; }
    double InventoryQty() const { return _db.InventoryQty; }
    int RewardTemplateID() const { return _db.RewardTemplateId; }

    /// Times picked since the chapter was last reset.
    int Count() const { return _saveData.Count; }
    void SetCount(int count) { _saveData.Count = count; }
    /// Picked in this play of the chapter, be it before a restart.
    bool Choosen() const { return _choosen; }
    void SetChoosen(bool choosen) { _choosen = choosen; }

    const RewardList& Rewards() const { return _rewards; }
    void AddReward(std::shared_ptr<Reward> reward) { _rewards.push_back(std::move(reward)); }
    /// Pays nothing unless chosen.
    void FetchReward();
    void Reset();

    /// The expression that the option's button offers with it.
    CharExpression* AvailableExpression() const { return _availableExpression; }
    void SetAvailableExpression(CharExpression* expression) { _availableExpression = expression; }
    /// Prices the offered expression from the price table, as an inventory one when the choice grants an item.
    void UpdateExpressionType();

    std::string ToString() const;

private:
    const ChapterChoiceDB& _db;
    ChapterChoiceSave& _saveData;
    RewardList _rewards;
    bool _choosen;
    CharExpression* _availableExpression = nullptr;
};

}  // namespace narvelle

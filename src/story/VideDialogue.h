#pragma once

#include <memory>
#include <string>

#include "content/records/StoryRecords.h"
#include "economy/rewards/Reward.h"
#include "platform/base/Owner.h"

namespace narvelle {

/// The player's record of one priced option at one place in a dialogue: what was paid and the item that it carries.
class VideDialogue : public Owner {
public:
    explicit VideDialogue(VideDialogueSave& saveData);

    const std::string& ID() const { return _saveData.Id; }
    void SetID(std::string id) { _saveData.Id = std::move(id); }
    int ChoiceNumber() const { return _saveData.ChoiceNumber; }
    void SetChoiceNumber(int number) { _saveData.ChoiceNumber = number; }
    int ChapterID() const { return _saveData.ChapterId; }
    void SetChapterID(int id) { _saveData.ChapterId = id; }
    int SubChapterID() const { return _saveData.SubChapterId; }
    void SetSubChapterID(int id) { _saveData.SubChapterId = id; }

    /// The total of the last pick.
    double Price() const { return _saveData.Price; }
    void SetPrice(double price) { _saveData.Price = price; }
    narvelle::CurrencyType CurrencyType() const { return _saveData.CurrencyType; }
    void SetCurrencyType(narvelle::CurrencyType currency) { _saveData.CurrencyType = currency; }
    /// Above 0 while the option is taken in this play of the chapter.
    int Value() const { return _saveData.Value; }
    void SetValue(int value) { _saveData.Value = value; }
    /// Once paid for, the option is free in every later play.
    bool Bought() const { return _saveData.Bought; }
    void SetBought(bool bought) { _saveData.Bought = bought; }

    double NumOfInventory() const { return _saveData.NumOfInventory; }
    void SetNumOfInventory(double amount) { _saveData.NumOfInventory = amount; }
    int InventoryID() const { return _saveData.InventoryId; }
    /// Makes the item due again.
    void SetInventoryID(int id);
    bool Rewarded() const { return _saveData.Rewarded; }
    void SetRewarded(bool rewarded);

    /// Pays one unit of the item, once, if the option was taken in this play.
    void FetchReward();
    void Reset();
    std::string ToString() const;

    std::shared_ptr<narvelle::Reward> Reward;

private:
    VideDialogueSave& _saveData;
};

}  // namespace narvelle

/*
 * Keeps one saved pick record and the inventory reward built from it in step. The record is held
 * by reference, so each change goes straight into the save data. The rewarded flag lives twice, in
 * the record and in the reward, and SetRewarded is the method that writes both.
 */
#include "story/VideDialogue.h"

#include "core/CDebug.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

VideDialogue::VideDialogue(VideDialogueSave& saveData)
    : Reward(RewardFactory::CreateReward(RewardType::Inventory, saveData.InventoryId)), _saveData(saveData) {
    Reward->SetOneTimeReward(true);
    // Without this copy the new reward would not know that its item was paid in an earlier run.
    Reward->SetRewarded(saveData.Rewarded);
}

void VideDialogue::SetInventoryID(int id) {
    _saveData.InventoryId = id;
    Reward->SetRewardValue(id);
    // Clears the flag in both places, even when the id is the same as before.
    SetRewarded(false);
}

void VideDialogue::SetRewarded(bool rewarded) {
    _saveData.Rewarded = rewarded;
    Reward->SetRewarded(rewarded);
}

void VideDialogue::FetchReward() {
    // Not taken in this play: nothing is paid and the flags stay as they are.
    if (Value() <= 0) return;
    if (InventoryID() > 0) {
        Reward->FetchReward();
        _saveData.Collected = true;
    }
    // Also without an item: after a restart this flag is what keeps the choice's own rewards from paying twice.
    SetRewarded(true);
}

// Price, Bought and the item id survive. The value of 0 makes FetchReward return early until the
// option is taken again.
void VideDialogue::Reset() {
    CDebug::Log("Reset VideDialogue : {}", ID());
    SetValue(0);
    Reward->Reset();
    SetRewarded(false);
}

std::string VideDialogue::ToString() const { return Format("VideDialogueSave : {}\nReward : {}", _saveData, Reward); }

REFLECT(VideDialogue) {
    PROPERTIES(ID, ChoiceNumber, ChapterID, SubChapterID, Price, CurrencyType, Value, Bought, NumOfInventory,
               InventoryID, Rewarded);
    FIELDS(Reward);
    METHODS(FetchReward, Reset, ToString);
}

}  // namespace narvelle

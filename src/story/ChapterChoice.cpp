/*
 * Handles the reward and the price of one choice in a dialogue. The rewards are paid only for a
 * choice that was picked, and Reset clears that mark together with them; the price comes from the
 * character manager's table by expression type.
 */
#include "story/ChapterChoice.h"

#include "characters/CharacterManager.h"
#include "core/CDebug.h"
#include "core/G.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

void ChapterChoice::FetchReward() {
    if (_choosen) FetchEach(_rewards);
}

void ChapterChoice::Reset() {
    CDebug::Log("Reset ChapterChoice : {}", ChoiceNumber());
    SetCount(0);
    // Without this, FetchReward would pay in the next play for a choice made in this one.
    _choosen = false;
    for (const auto& reward : _rewards) reward->Reset();
}

void ChapterChoice::UpdateExpressionType() {
    CDebug::Log("UpdateExpressionType");
    if (!_availableExpression) return CDebug::LogWarning("No available expression for this ChapterChoice !!!");
    // A choice that grants an item is priced as Inventory, whatever type its expression has.
    const ExpressionType type = InventoryID() > 0 ? ExpressionType::Inventory : _availableExpression->ExpressionType();
    const ExpressionPriceDB* price = G::Character()->GetExpressionPriceDB(type);
    // Without a price row the expression keeps the price it had.
    if (!price) return CDebug::LogError("priceDB of '{}' is NULL!!!", type);
    _availableExpression->ApplyPrice(*price);
    CDebug::Log("Price Updated...\n{}", _availableExpression);
}

std::string ChapterChoice::ToString() const {
    std::string text =
        Format("ChapterChoiceDB : {}\nChapterChoiceSave : {}\nRewards : {}", _db, _saveData, _rewards.size());
    for (const auto& reward : _rewards) text += Format("\n\nReward[{}] : {}", reward->Type(), reward);
    return text;
}

REFLECT(ChapterChoice) {
    PROPERTIES(ChoiceNumber, SubChapterID, CurrencyType, Price, InventoryID, InventoryQty, RewardTemplateID, Count,
               Choosen, Rewards, AvailableExpression);
    METHODS(FetchReward, Reset, UpdateExpressionType, ToString);
}

}  // namespace narvelle

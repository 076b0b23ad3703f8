/*
 * Builds a discount with a reward of its own, separate from the item's, and reads its dates once,
 * at construction.
 */
#include "economy/shop/GameItemDiscount.h"

#include "content/ContentErrors.h"
#include "content/Localize.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

// A start that can't be read becomes the latest possible date and an end the earliest, so RunsAt
// fails for the current time whichever of them is faulty.
GameItemDiscount::GameItemDiscount(const GameItemDiscountDB& db)
    : Reward(RewardFactory::CreateReward(db.ValueType, db.Value)),
      _db(db),
      _startTime(ReadRowDate("GameItemDiscounts", db.Id, db.StartTime).value_or(DateTime::MaxValue())),
      _endTime(ReadRowDate("GameItemDiscounts", db.Id, db.EndTime).value_or(DateTime::MinValue())) {}

std::string GameItemDiscount::Name() const { return Localize(_db.Name); }

std::string GameItemDiscount::ToString() const { return Format("GameItemDiscountDB : {}", _db); }

REFLECT(GameItemDiscount) {
    FIELDS(Reward);
    PROPERTIES(ID, Name, Price, CurrencyType, Value, ValueType, GameItemId, StartTime, EndTime);
}

}  // namespace narvelle

/*
 * Takes an achievement from locked to unlocked to claimed, with both flags kept in the player's
 * save record. Update makes the first step and pays the three rewards; ClaimTrophy makes the
 * second.
 */
#include "economy/trophies/Trophy.h"

#include "content/Localize.h"
#include "economy/requirements/RequirementFactory.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

// The trigger is put together from two columns: an expression X with a target of 10 is read as "X
// = 10".
Trophy::Trophy(const TrophyDB& db, TrophySave& saveData)
    : ExpReward(RewardFactory::CreateReward(RewardType::Exp, db.ExpReward)),
      PlatinumKeyReward(RewardFactory::CreateReward(RewardType::PlatinumKey, db.PlatinumKeyReward)),
      TimeTravelReward(RewardFactory::CreateReward(RewardType::TimeTravel, db.TimeTravelReward)),
      Requirement(
          RequirementFactory::CreateTriggerOfRow("Trophies", db.Id, Format("{} = {}", db.Expression, db.TargetValue))),
      _db(db),
      _saveData(saveData) {
    // Rewards don't save their own flag, so it is restored from the trophy's. For a trophy
    // unlocked earlier, fetchReward then logs an error for each reward instead of paying again.
    for (const auto& reward : {ExpReward, PlatinumKeyReward, TimeTravelReward}) reward->SetRewarded(Unlocked());
}

std::string Trophy::Name() const { return Localize(_db.Name); }

std::string Trophy::Desc() const { return Localize(_db.Description); }

void Trophy::Update() {
    if (Unlocked() || !IsMet(Requirement.get())) return;
    // Set before paying, so an Update that runs during the payment finds the trophy unlocked and
    // does not pay twice.
    SetUnlocked(true);
    fetchReward();
}

bool Trophy::ClaimTrophy() {
    if (!Unlocked() || Claimed()) return false;
    SetClaimed(true);
    return true;
}

std::string Trophy::ToString() const {
    return Format("Trophy ##########\nTrophyDB : {}\nTrophySave : {}", _db, _saveData);
}

REFLECT(Trophy) {
    FIELDS(ExpReward, PlatinumKeyReward, TimeTravelReward, Requirement);
    PROPERTIES(ID, Name, Desc, ImageName, Expression, InventoryID, TargetValue, CurrentValue, Unlocked, Claimed);
    METHODS(ClaimTrophy);
}

}  // namespace narvelle

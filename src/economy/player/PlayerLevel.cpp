/*
 * Builds a level's requirement and rewards from its content row and pays the rewards on request.
 */
#include "economy/player/PlayerLevel.h"

#include "core/CDebug.h"
#include "economy/requirements/RequirementFactory.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

// The table name and row id are passed along so that a bad row can be reported by its place. The
// initializers read the parameter, as _db is declared last and is not yet bound when they run.
PlayerLevel::PlayerLevel(const PlayerLevelDB& db)
    : Requirement(RequirementFactory::CreateTriggerOfRow("PlayerLevels", db.Id, db.Trigger)),
      Rewards(RewardFactory::CreateRewardsOfRow("PlayerLevels", db.Id, db.RewardTemplateId)),
      _db(db) {}

// Keeps no record of having paid, so the caller decides that a level pays once.
void PlayerLevel::FetchReward() {
    CDebug::LogError("PlayerLevel.FetchReward");
    FetchEach(Rewards);
}

std::string PlayerLevel::ToString() const {
    std::string text = Format("PlayerLevel ##########\nPlayerLevelDB : {}\nRequirement : {}\nRewards : {}", _db,
                              Requirement, Rewards.size());
    for (const auto& reward : Rewards) text += Format("\n\nReward[{}] : {}", reward->Type(), reward);
    return text;
}

REFLECT(PlayerLevel) {
    FIELDS(Requirement, Rewards);
    PROPERTIES(ID, Trigger, RewardTemplateID);
}

}  // namespace narvelle

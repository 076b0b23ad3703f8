/*
 * Ties a gift's content row to the player's save record and builds its requirements and rewards.
 * The row and the record are held by reference, so both must outlive the gift. Whether it has been
 * claimed is kept in the save record alone, and an empty requirement list marks a gift that can't
 * be announced.
 */
#include "economy/rewards/GlobalReward.h"

#include <algorithm>

#include "content/ContentErrors.h"
#include "economy/requirements/RequirementFactory.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

GlobalReward::GlobalReward(const GlobalRewardDB& db, GlobalRewardSave& saveData)
    : Requirements(RequirementFactory::CreateRequirementFromTemplate(db.RequirementTemplateId)),
      Rewards(RewardFactory::CreateRewardsOfRow("GlobalRewards", db.Id, db.RewardTemplateId)),
      _db(db),
      _saveData(saveData) {
    // An id of 0 or less names no template, so only a positive id with no result is reported.
    // CreateRewardsOfRow has already done the same for the rewards.
    if (db.RequirementTemplateId > 0 && Requirements.empty()) {
        ReportBadReference("GlobalRewards", db.Id, "RequirementTemplateId", db.RequirementTemplateId);
    }
    // Never announced, so that the player does not use the gift up for nothing.
    if (db.RewardTemplateId > 0 && Rewards.empty()) Requirements.clear();
}

bool GlobalReward::MeetRequirements() const {
    // all_of is true for an empty list, so without the first test a gift whose requirements the
    // constructor cleared would count as met.
    return !Requirements.empty() && std::ranges::all_of(Requirements, &Requirement::MeetRequirement);
}

bool GlobalReward::Complete() {
    if (Completed()) return false;
    FetchRewards();
    SetCompleted(true);
    return true;
}

std::string GlobalReward::ToString() const {
    std::string text =
        Format("GlobalReward ##########\nGlobalRewardDB : {}\nGlobalRewardSave : {}\nRequirements : {}\nRewards : {}",
               _db, _saveData, Requirements.size(), Rewards.size());
    for (const auto& each : Requirements) text += Format("\n\nRequirements[{}] : {}", each->Type(), each);
    for (const auto& each : Rewards) text += Format("\n\nRewards[{}] : {}", each->Type(), each);
    return text;
}

REFLECT(GlobalReward) {
    FIELDS(Requirements, Rewards);
    PROPERTIES(ID, Name, RequirementTemplateID, RewardTemplateID, BackgroundImage, Description, Completed);
    METHODS(MeetRequirements, Complete);
}

}  // namespace narvelle

#pragma once

#include "economy/requirements/Requirement.h"
#include "economy/rewards/Reward.h"

namespace narvelle {

/// A gift that the player can claim once, when all its requirements have been met.
class GlobalReward : public Owner {
public:
    GlobalReward(const GlobalRewardDB& db, GlobalRewardSave& saveData);

    RequirementList Requirements;
    RewardList Rewards;

    int ID() const { return _db.Id; }
    const std::string& Name() const { return _db.Name; }
    int RequirementTemplateID() const { return _db.RequirementTemplateId; }
    int RewardTemplateID() const { return _db.RewardTemplateId; }
    const std::string& BackgroundImage() const { return _db.BackgroundImage; }
    /// A localisation key.
    const std::string& Description() const { return _db.Description; }
    bool Completed() const { return _saveData.Completed; }
    void SetCompleted(bool completed) { _saveData.Completed = completed; }

    /// False without requirements.
    bool MeetRequirements() const;
    void FetchRewards() { FetchEach(Rewards); }
    /// Pays, unless it has been claimed before. It does not test the requirements.
    bool Complete();

    std::string ToString() const;

private:
    const GlobalRewardDB& _db;
    GlobalRewardSave& _saveData;
};

}  // namespace narvelle

#pragma once

#include "economy/requirements/ExpressionRequirement.h"
#include "economy/rewards/Reward.h"

namespace narvelle {

/// A level that the player can reach: what it takes, and what it pays.
class PlayerLevel : public Owner {
public:
    explicit PlayerLevel(const PlayerLevelDB& db);

    /// Its target is the experience that the level costs. Without one the level is never reached.
    std::unique_ptr<ExpressionRequirement> Requirement;
    RewardList Rewards;

    int ID() const { return _db.Id; }
    const std::string& Trigger() const { return _db.Trigger; }
    int RewardTemplateID() const { return _db.RewardTemplateId; }

    void FetchReward();
    std::string ToString() const;

private:
    const PlayerLevelDB& _db;
};

}  // namespace narvelle

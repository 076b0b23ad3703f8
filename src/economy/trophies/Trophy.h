#pragma once

#include "economy/requirements/ExpressionRequirement.h"
#include "economy/rewards/Reward.h"

namespace narvelle {

/// An achievement. It pays when it unlocks; claiming it afterwards only marks it.
class Trophy : public Owner {
public:
    Trophy(const TrophyDB& db, TrophySave& saveData);

    std::shared_ptr<Reward> ExpReward;
    std::shared_ptr<Reward> PlatinumKeyReward;
    std::shared_ptr<Reward> TimeTravelReward;
    /// Tests for equality: a value that jumps over the target does not unlock the trophy.
    std::unique_ptr<ExpressionRequirement> Requirement;

    int ID() const { return _db.Id; }
    /// Both localised.
    std::string Name() const;
    std::string Desc() const;
    const std::string& ImageName() const { return _db.ImageName; }
    const std::string& Expression() const { return _db.Expression; }
    int InventoryID() const { return _db.InventoryId; }
    int TargetValue() const { return _db.TargetValue; }
    int CurrentValue() const { return ProgressOf(Requirement.get()); }
    bool Unlocked() const { return _saveData.Unlocked; }
    void SetUnlocked(bool unlocked) { _saveData.Unlocked = unlocked; }
    bool Claimed() const { return _saveData.Claimed; }
    void SetClaimed(bool claimed) { _saveData.Claimed = claimed; }

    /// Unlocks and pays if the requirement is met now.
    void Update();
    void fetchReward() { FetchEach({ExpReward, PlatinumKeyReward, TimeTravelReward}); }
    /// False unless it is unlocked and not yet claimed.
    bool ClaimTrophy();

    std::string ToString() const;

private:
    const TrophyDB& _db;
    TrophySave& _saveData;
};

}  // namespace narvelle

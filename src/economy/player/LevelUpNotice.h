#pragma once

#include "economy/rewards/Reward.h"

namespace narvelle {

/// Gathers level-ups that follow each other closely into one delayed announcement.
class LevelUpNotice {
public:
    /// Begins the delay anew.
    void Arm();
    /// True once, when the delay is over.
    bool Advance(double seconds);

    /// One entry for each type that was ever granted, holding the sum of the configured amounts.
    const RewardList& Rewards() const { return _rewardHistory; }
    void AddRewards(const RewardList& rewards);
    /// Sets the sums to 0 and keeps the entries.
    void ClearRewards();

private:
    RewardList _rewardHistory;
    bool _isOnLevelUpActived = false;
    double _fireOnLevelUpElapsed = 0;
};

}  // namespace narvelle

/*
 * Holds back the level-up announcement for a short delay and sums up rewards by type. Advance has
 * to be fed the elapsed time and fires once for each arming; the sums stay until they are cleared.
 */
#include "economy/player/LevelUpNotice.h"

#include <algorithm>

#include "core/CDebug.h"
#include "economy/rewards/RewardFactory.h"

namespace narvelle {
namespace {

constexpr double kFireOnLevelUpInterval = 0.5;

}  // namespace

void LevelUpNotice::Arm() {
    CDebug::Log("activateOnLevelUp");
    _isOnLevelUpActived = true;
    // Starting from zero again lets close level-ups share one announcement: armed at 0 and at 0.3
    // seconds, it fires at about 0.8.
    _fireOnLevelUpElapsed = 0;
}

bool LevelUpNotice::Advance(double seconds) {
    if (!_isOnLevelUpActived) return false;
    _fireOnLevelUpElapsed += seconds;
    if (_fireOnLevelUpElapsed < kFireOnLevelUpInterval) return false;
    _isOnLevelUpActived = false;
    return true;
}

void LevelUpNotice::AddRewards(const RewardList& rewards) {
    for (const auto& reward : rewards) {
        auto sum = std::ranges::find(_rewardHistory, reward->Type(), &Reward::Type);
        if (sum == _rewardHistory.end())
            sum = _rewardHistory.insert(sum, RewardFactory::CreateReward(reward->Type(), "0"));
        (*sum)->SetRewardValue((*sum)->RewardValue() + reward->RewardValue());
    }
}

void LevelUpNotice::ClearRewards() {
    for (const auto& sum : _rewardHistory) sum->SetRewardValue(0);
}

}  // namespace narvelle

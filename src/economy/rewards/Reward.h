#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/records/RewardType.h"
#include "platform/base/Owner.h"

namespace narvelle {

/// Something that the game gives the player. `RewardFactory` makes the kinds; this base pays nothing.
class Reward : public Owner {
public:
    Reward(RewardType type, std::string_view value);

    RewardType Type() const { return _type; }
    const std::string& Name() const { return _name; }
    /// The configured amount; for an inventory or a voting-ticket reward, the item's id.
    double RewardValue() const { return _rewardValue; }
    void SetRewardValue(double value) { _rewardValue = value; }
    /// What has been paid since the last `Reset`.
    double CurrentRewardValue() const { return _currentRewardValue; }
    void SetCurrentRewardValue(double value) { _currentRewardValue = value; }
    /// Not saved: an owner that must remember a payment sets this from a flag of its own.
    bool Rewarded() const { return _rewarded; }
    void SetRewarded(bool rewarded) { _rewarded = rewarded; }
    bool OneTimeReward() const { return _oneTimeReward; }
    void SetOneTimeReward(bool oneTime) { _oneTimeReward = oneTime; }

    void FetchReward() { FetchReward(1); }
    void FetchReward(double multiplier);
    /// Lets a one-time reward pay again.
    void Reset();
    virtual void RefreshReward();
    virtual std::string ToString() const;

protected:
    static constexpr double kNothingPaid = -1;

    /// Pays, and returns the amount paid.
    virtual double getReward(double multiplier);

private:
    RewardType _type;
    std::string _name;
    double _rewardValue = 0;
    double _currentRewardValue = 0;
    bool _rewarded = false;
    bool _oneTimeReward = false;
};

/// Shared, so that a popup may keep the rewards it shows, whoever made them.
using RewardList = std::vector<std::shared_ptr<Reward>>;

/// Pays each reward in order. One that fails is logged and does not cost the player the others.
void FetchEach(const RewardList& rewards, double multiplier = 1);

}  // namespace narvelle

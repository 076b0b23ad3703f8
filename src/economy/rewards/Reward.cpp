/*
 * Keeps the payment record that the reward kinds share. FetchReward calls the virtual getReward,
 * adds the result to the running total and locks a one-time reward until Reset.
 */
#include "economy/rewards/Reward.h"

#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

Reward::Reward(RewardType type, std::string_view value) : _type(type), _name(Format("{}-{}", type, value)) {}

void Reward::FetchReward(double multiplier) {
    if (_rewarded) return Log::Error("Already rewarded : {}", this);
    // If this throws, the total and the flag stay as they were, so a one-time reward can still be
    // fetched later.
    const double paid = getReward(multiplier);
    // Only the marker -1 ends the call here. A result of 0 goes on and uses up a one-time reward.
    if (paid == kNothingPaid) return;
    _currentRewardValue += paid;
    if (_oneTimeReward) _rewarded = true;
    CDebug::Log("FetchReward : {}", multiplier);
}

void Reward::Reset() {
    _currentRewardValue = 0;
    _rewarded = false;
}

void Reward::RefreshReward() { CDebug::Log("RefreshReward"); }

double Reward::getReward(double) { return kNothingPaid; }

std::string Reward::ToString() const {
    return Format(R"({"Name":"{}", "Type":"{}", "RewardValue":"{}", "Rewarded":"{}", "OneTimeReward":"{}"})", _name,
                  _type, _rewardValue, _rewarded, _oneTimeReward);
}

void FetchEach(const RewardList& rewards, double multiplier) {
    // A copy, since a listener to a payment may replace the list.
    for (const auto& reward : RewardList(rewards)) RunLogged([&] { reward->FetchReward(multiplier); });
}

REFLECT(Reward) { PROPERTIES(Type, Name, RewardValue, CurrentRewardValue, Rewarded, OneTimeReward); }

}  // namespace narvelle

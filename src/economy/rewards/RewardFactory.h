#pragma once

#include "content/records/CurrencyType.h"
#include "economy/rewards/Reward.h"

namespace narvelle {

/// Makes the right kind of `Reward` for a type, a currency or a template of the game database.
class RewardFactory {
public:
    static std::shared_ptr<Reward> CreateReward(RewardType type, std::string_view value);
    static std::shared_ptr<Reward> CreateReward(RewardType type, double value);
    /// Null for a currency without a balance.
    static std::shared_ptr<Reward> CreateReward(CurrencyType type, double value);
    /// One reward for each row of the template; none for an id of 0 or less.
    static RewardList CreateRewardFromTemplate(int rewardTemplateId, bool oneTimeReward = true);
    /// The same for the template that a row of that table names; a template that does not exist is reported.
    static RewardList CreateRewardsOfRow(std::string_view table, int rowId, int rewardTemplateId);
};

}  // namespace narvelle

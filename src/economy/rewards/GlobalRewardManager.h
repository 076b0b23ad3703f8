#pragma once

#include "core/G.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "economy/rewards/GlobalReward.h"

namespace narvelle {

/// Watches the global rewards and announces each, once a run, when it can be claimed.
class GlobalRewardManager : public AbstractEngine<GlobalRewardManager> {
public:
    /// Those that have just become claimable.
    Event<const std::vector<GlobalReward*>&> OnCompleted;
    /// Announced and not yet claimed. Whoever subscribes late takes over what it missed from here.
    std::vector<GlobalReward*> GlobalRewardsMeetRequirement;

    const std::vector<GlobalReward*>& GlobalRewards() const { return _globalRewards.All(); }

    bool UseUpdate() const override { return true; }
    double UpdateInterval() const override { return 0.5; }
    void PreInit() override;
    void InitializeEngine() override;
    void UpdateEngine() override;

    void doLog(const std::string& message) const;

private:
    IndexedList<GlobalReward> _globalRewards;
};

}  // namespace narvelle

/*
 * Builds a gift for each row of the global rewards table and polls them all on each update, once
 * the player engine is ready. An update first drops claimed gifts from the announced list, then
 * adds those newly met and raises one event for the whole batch.
 */
#include "economy/rewards/GlobalRewardManager.h"

#include <algorithm>

#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/collections/Listing.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

G_ACCESSOR(GlobalReward, GlobalRewardManager);

void GlobalRewardManager::PreInit() {
    InitializeAfter(G::Player());
    AbstractEngine::PreInit();
}

void GlobalRewardManager::InitializeEngine() {
    CDebug::Log("Try to initialize GlobalRewardManager...{}, {}", Initialized(), G::Player()->Initialized());
    if (!CanInitialize()) return;
    doLog("createGlobalReward ...");
    // This list holds bare pointers to the gifts, so it is emptied along with them; otherwise a
    // second initialization would leave pointers to gifts that are gone.
    GlobalRewardsMeetRequirement.clear();
    _globalRewards.Clear();
    for (const GlobalRewardDB& row : G::GameDB()->DB()->GlobalRewards) {
        _globalRewards.Emplace(row.Id, row, *G::Data()->UserData.GetGlobalRewardSave(row.Id));
    }
    CDebug::LogWarning("GlobalRewards[{}] ##########\n{}", GlobalRewards().size(), Listing(GlobalRewards()));
    doLog("GlobalRewardManager Initialized...");
    AbstractEngine::InitializeEngine();
}

void GlobalRewardManager::UpdateEngine() {
    auto& announced = GlobalRewardsMeetRequirement;
    // Complete does not tell the manager about a claim, so claimed gifts are found here by their
    // flag.
    std::erase_if(announced, [](const GlobalReward* reward) { return reward->Completed(); });

    std::vector<GlobalReward*> newlyMet;
    for (GlobalReward* reward : _globalRewards) {
        // The search in the announced list keeps a gift from being raised again at the next
        // update. Only a claim takes it off, even if its requirements stop being met.
        if (!reward->Completed() && reward->MeetRequirements() && std::ranges::count(announced, reward) == 0) {
            newlyMet.push_back(reward);
        }
    }
    if (newlyMet.empty()) return;
    CDebug::Log("GlobalRewardManager.OnCompleted : {}", newlyMet.size());
    // Extended before the event, so a listener that reads the list already finds the new gifts
    // there.
    announced.insert(announced.end(), newlyMet.begin(), newlyMet.end());
    OnCompleted.Raise(newlyMet);
}

void GlobalRewardManager::doLog(const std::string& message) const { CDebug::Log("{}", message); }

REFLECT(GlobalRewardManager) {
    FIELDS(GlobalRewardsMeetRequirement);
    PROPERTIES(Initialized, Started, Paused, GlobalRewards);
}

}  // namespace narvelle

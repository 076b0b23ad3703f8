/*
 * Builds an egg's rewards from the template id in its save row and pays them out when the egg is
 * bought. The constructor and a later change of template share one path, which stores the id and
 * then replaces the reward list.
 */
#include "economy/easter_eggs/EasterEgg.h"

#include "core/CDebug.h"
#include "core/collections/Listing.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

// The reference is bound before the body runs, because SetReward writes the id back through it.
EasterEgg::EasterEgg(EasterEggSave& saveData) : _saveData(saveData) { SetReward(saveData.RewardTemplateId); }

void EasterEgg::SetReward(int rewardTemplateID) {
    SetRewardTemplateID(rewardTemplateID);
    Rewards = RewardFactory::CreateRewardFromTemplate(rewardTemplateID);
}

void EasterEgg::OnBuy() {
    CDebug::LogError("EasterEgg '{}' has been bought...", Name());
    FetchReward();
}

void EasterEgg::FetchReward() {
    CDebug::LogError("EasterEgg.FetchReward()");
    FetchEach(Rewards);
}

std::string EasterEgg::ToString() const {
    return Format("EasterEgg : {}\nRewards : {}\n{}", _saveData, Rewards.size(), Listing(Rewards));
}

REFLECT(EasterEgg) {
    FIELDS(Rewards);
    PROPERTIES(ID, Code, Name, Price, CurrencyType, Bought, RewardTemplateID);
    METHODS(SetReward);
}

}  // namespace narvelle

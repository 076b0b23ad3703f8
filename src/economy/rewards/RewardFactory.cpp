/*
 * Turns reward types, currencies and template ids into reward objects. The overload that takes
 * text picks the class; the other overloads and the template functions all end there, so a new
 * kind needs its case in that one switch.
 */
#include "economy/rewards/RewardFactory.h"

#include "content/ContentErrors.h"
#include "content/GameDBEngine.h"
#include "core/G.h"
#include "economy/TemplateRows.h"
#include "economy/rewards/RewardKinds.h"

namespace narvelle {

std::shared_ptr<Reward> RewardFactory::CreateReward(RewardType type, std::string_view value) {
    switch (type) {
        case RewardType::VadUzid: return std::make_shared<VadUzidReward>(value);
        case RewardType::Key: return std::make_shared<KeyReward>(value);
        case RewardType::Exp: return std::make_shared<ExpReward>(value);
        case RewardType::Money: return std::make_shared<MoneyReward>(value);
        case RewardType::FreeKey: return std::make_shared<FreeKeyReward>(value);
        case RewardType::VotingTicket: return std::make_shared<VotingTicketReward>(value);
        case RewardType::PlatinumKey: return std::make_shared<PlatinumKeyReward>(value);
        case RewardType::Inventory: return std::make_shared<InventoryReward>(value);
        case RewardType::TimeTravel: return std::make_shared<TimeTravelReward>(value);
        case RewardType::FreeVadUzid: return std::make_shared<FreeVadUzidReward>(value);
        // A type without a case gets the base class, which pays nothing. The result is therefore
        // never null, and CreateRewardFromTemplate can use it unchecked.
        default: return std::make_shared<Reward>(type, value);
    }
}

std::shared_ptr<Reward> RewardFactory::CreateReward(RewardType type, double value) {
    // The kinds are built from text, which the base also puts into the reward's name, so the
    // number is converted first.
    return CreateReward(type, ToText(value));
}

std::shared_ptr<Reward> RewardFactory::CreateReward(CurrencyType type, double value) {
    // The two enums are matched by the names of their enumerators, not by their numbers:
    // CurrencyType::Money finds RewardType::Money. If a name changes in one enum only, that
    // currency gets null.
    const std::string name = ToText(type);
    for (const auto& kind : Enumerators<RewardType>()) {
        if (kind.Name == name && kind.Value != RewardType::None) return CreateReward(kind.Value, value);
    }
    return nullptr;
}

RewardList RewardFactory::CreateRewardFromTemplate(int rewardTemplateId, bool oneTimeReward) {
    RewardList rewards;
    for (const RewardTemplateDB* row : TemplateRows(G::GameDB()->DB()->RewardTemplates, rewardTemplateId)) {
        // emplace_back returns the stored pointer, so the flag is set on the reward in the list.
        rewards.emplace_back(CreateReward(row->ValueType, row->Value))->SetOneTimeReward(oneTimeReward);
    }
    return rewards;
}

RewardList RewardFactory::CreateRewardsOfRow(std::string_view table, int rowId, int rewardTemplateId) {
    RewardList rewards = CreateRewardFromTemplate(rewardTemplateId);
    if (rewardTemplateId > 0 && rewards.empty()) {
        ReportBadReference(table, rowId, "RewardTemplateId", rewardTemplateId);
    }
    return rewards;
}

}  // namespace narvelle

/*
 * Carries out the payments that change balances, tickets, collectibles or time travel. Each
 * getReward returns the figure that FetchReward adds to the reward's total, and its unit depends
 * on the kind: an amount, a quantity or a count of grants.
 */
#include "economy/rewards/RewardKinds.h"

#include <stdexcept>

#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/CDebug.h"
#include "economy/PlayerManager.h"
#include "economy/active_items/ActiveItemManager.h"
#include "economy/inventory/InventoryManager.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

double PayCurrency(CurrencyType type, double amount) {
    G::Player()->AddCurrencyValue(type, amount);
    return amount;
}

double PlatinumKeyReward::getReward(double multiplier) {
    // Halves round to the even neighbour, and the product is not rounded again: a value of 2.5
    // with multiplier 3 pays 2 * 3 = 6, and 3.5 pays 4 * 3 = 12.
    return PayCurrency(CurrencyType::PlatinumKey, RoundHalfEven(RewardValue()) * multiplier);
}

double VotingTicketReward::getReward(double multiplier) {
    const int id = ToInt(RoundHalfEven(RewardValue()));
    if (!G::GameDB()->DB()->VotingTickets.Find(id)) {
        CDebug::LogError("No ticket found for ID '{}'", id);
        return 0;
    }
    // A reference into the save data, so the assignment below changes the saved count itself. With
    // 1 held, a multiplier of 2 leaves 3.
    int& held = G::Data()->UserData.GetVotingTicketSave(id)->NumOfTicket;
    held = ToInt(held + RoundHalfEven(multiplier));
    return multiplier;
}

double InventoryReward::getReward(double multiplier) {
    const int id = ToInt(RoundHalfEven(RewardValue()));
    Inventory* inventory = G::Inventory()->GetInventory(id);
    if (!inventory) {
        CDebug::LogError("No inventory found for ID '{}'", id);
        return 0;
    }
    inventory->SetValue(inventory->Value() + multiplier);
    return multiplier;
}

double TimeTravelReward::getReward(double multiplier) {
    const double seconds = RewardValue() * multiplier;
    // An item that starts without a duration never ends.
    if (seconds <= 0) return 0;

    ActiveItem* item = G::ActiveItem()->getTimeTravelActiveItem();
    CDebug::Log("TimeTravelItem : {}", item);
    if (!item) throw std::runtime_error("No ActiveItem with TimeTravelEvent found !!!");
    // A running item is lengthened, so the time it has left is kept. An idle one gets its duration
    // before Activate, because it would never end if it started without one.
    if (item->Activated()) {
        item->AddDuration(seconds);
    } else {
        item->SetCurrentDuration(seconds);
        item->Activate();
    }
    CDebug::Log("TimeTravel duration : {}", seconds);
    // Counts one grant, not seconds: after two payments of 60 seconds CurrentRewardValue is 2.
    return 1;
}

REFLECT(VadUzidReward, Reward) {}
REFLECT(FreeVadUzidReward, Reward) {}
REFLECT(KeyReward, Reward) {}
REFLECT(FreeKeyReward, Reward) {}
REFLECT(ExpReward, Reward) {}
REFLECT(MoneyReward, Reward) {}
REFLECT(PlatinumKeyReward, Reward) {}
REFLECT(VotingTicketReward, Reward) {}
REFLECT(InventoryReward, Reward) {}
REFLECT(TimeTravelReward, Reward) {}

}  // namespace narvelle

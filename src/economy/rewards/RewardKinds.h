#pragma once

#include "content/records/CurrencyType.h"
#include "economy/rewards/Reward.h"
#include "platform/base/Format.h"

namespace narvelle {

/// A kind of reward: its value text is a number, or else counts as 0.
template <RewardType Kind>
class RewardOfKind : public Reward {
public:
    explicit RewardOfKind(std::string_view value) : Reward(Kind, value) {
        SetRewardValue(ParseNumber(value).value_or(0));
    }
};

/// Adds the amount to the player's balance, and returns it.
double PayCurrency(CurrencyType type, double amount);

/// Pays its value times the multiplier in one currency.
template <RewardType Kind, CurrencyType Currency>
class CurrencyReward : public RewardOfKind<Kind> {
public:
    using RewardOfKind<Kind>::RewardOfKind;

protected:
    double getReward(double multiplier) override { return PayCurrency(Currency, this->RewardValue() * multiplier); }
};

using VadUzidReward = CurrencyReward<RewardType::VadUzid, CurrencyType::VadUzid>;
using FreeVadUzidReward = CurrencyReward<RewardType::FreeVadUzid, CurrencyType::FreeVadUzid>;
using KeyReward = CurrencyReward<RewardType::Key, CurrencyType::Key>;
using FreeKeyReward = CurrencyReward<RewardType::FreeKey, CurrencyType::FreeKey>;
using ExpReward = CurrencyReward<RewardType::Exp, CurrencyType::Exp>;
using MoneyReward = CurrencyReward<RewardType::Money, CurrencyType::Money>;

/// Its value is rounded before it is multiplied.
class PlatinumKeyReward : public RewardOfKind<RewardType::PlatinumKey> {
public:
    using RewardOfKind::RewardOfKind;

protected:
    double getReward(double multiplier) override;
};

/// Its value names the kind of ticket; the multiplier is how many.
class VotingTicketReward : public RewardOfKind<RewardType::VotingTicket> {
public:
    using RewardOfKind::RewardOfKind;

protected:
    double getReward(double multiplier) override;
};

/// Its value names the collectible; the multiplier is how many.
class InventoryReward : public RewardOfKind<RewardType::Inventory> {
public:
    using RewardOfKind::RewardOfKind;

protected:
    double getReward(double multiplier) override;
};

/// Starts or lengthens time travel by its value in seconds. Throws when the content has no time-travel item.
class TimeTravelReward : public RewardOfKind<RewardType::TimeTravel> {
public:
    using RewardOfKind::RewardOfKind;

protected:
    double getReward(double multiplier) override;
};

}  // namespace narvelle

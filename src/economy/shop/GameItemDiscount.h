#pragma once

#include <optional>

#include "content/records/EconomyRecords.h"
#include "economy/rewards/Reward.h"
#include "platform/base/DateTime.h"

namespace narvelle {

/// A shop item's price and reward between two dates.
class GameItemDiscount : public Owner {
public:
    explicit GameItemDiscount(const GameItemDiscountDB& db);

    std::shared_ptr<narvelle::Reward> Reward;

    int ID() const { return _db.Id; }
    /// Localised.
    std::string Name() const;
    double Price() const { return _db.Price; }
    narvelle::CurrencyType CurrencyType() const { return _db.CurrencyType; }
    double Value() const { return _db.Value; }
    RewardType ValueType() const { return _db.ValueType; }
    int GameItemId() const { return _db.GameItemId; }
    DateTime StartTime() const { return _startTime; }
    DateTime EndTime() const { return _endTime; }
    /// Both ends count. A discount with a faulty date never runs.
    bool RunsAt(DateTime time) const { return _startTime <= time && time <= _endTime; }

    void FetchReward() { Reward->FetchReward(); }
    std::string ToString() const;

private:
    const GameItemDiscountDB& _db;
    DateTime _startTime;
    DateTime _endTime;
};

}  // namespace narvelle

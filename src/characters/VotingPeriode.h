#pragma once

#include "content/Localize.h"
#include "content/records/CharacterRecords.h"
#include "platform/base/DateTime.h"
#include "platform/base/Owner.h"

namespace narvelle {

/// A span of time over which votes are counted. One with an unreadable date never runs.
class VotingPeriode : public Owner {
public:
    /// The period that takes the votes while no other runs.
    static constexpr int kAllTimeID = 0;

    explicit VotingPeriode(VotingPeriodeDB db);

    int ID() const { return _db.Id; }
    std::string Name() const { return Localize(_db.Name); }
    DateTime StartTime() const { return _startTime; }
    DateTime EndTime() const { return _endTime; }
    /// Both ends count.
    bool IsActive(DateTime time) const { return _startTime <= time && time <= _endTime; }
    std::string ToString() const;

private:
    VotingPeriodeDB _db;
    DateTime _startTime;
    DateTime _endTime;
};

}  // namespace narvelle

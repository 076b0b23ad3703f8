/*
 * Reads a voting period's dates once, at construction, so that later comparisons need no parsing.
 */
#include "characters/VotingPeriode.h"

#include "content/ContentErrors.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

// An unreadable start becomes the latest time and an unreadable end the earliest, so no ordinary
// time lies between them. `_db` is declared first and is therefore filled before the dates are
// read from it.
VotingPeriode::VotingPeriode(VotingPeriodeDB db)
    : _db(std::move(db)),
      _startTime(ReadRowDate("VotingPeriodes", _db.Id, _db.StartTime).value_or(DateTime::MaxValue())),
      _endTime(ReadRowDate("VotingPeriodes", _db.Id, _db.EndTime).value_or(DateTime::MinValue())) {}

std::string VotingPeriode::ToString() const { return Format("VotingPeriodeDB : {}", _db); }

REFLECT(VotingPeriode) { PROPERTIES(ID, Name, StartTime, EndTime); }

}  // namespace narvelle

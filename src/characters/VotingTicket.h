#pragma once

#include "content/Localize.h"
#include "content/records/CharacterRecords.h"
#include "platform/base/Owner.h"

namespace narvelle {

/// A kind of voting ticket and how many of them the player holds.
class VotingTicket : public Owner {
public:
    VotingTicket(const VotingTicketDB& db, VotingTicketSave& saveData) : _db(db), _saveData(saveData) {}

    int ID() const { return _db.Id; }
    std::string Name() const { return Localize(_db.Name); }
    double Price() const { return _db.Price; }
    narvelle::CurrencyType CurrencyType() const { return _db.CurrencyType; }
    /// The votes that one ticket casts.
    int NumOfVote() const { return _db.NumOfVote; }
    int NumOfTicket() const { return _saveData.NumOfTicket; }
    void SetNumOfTicket(int count) { _saveData.NumOfTicket = count; }
    std::string ToString() const;

private:
    const VotingTicketDB& _db;
    VotingTicketSave& _saveData;
};

}  // namespace narvelle

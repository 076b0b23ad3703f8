/*
 * Formats a ticket's content row and save row together as text and publishes its getters through
 * reflection.
 */
#include "characters/VotingTicket.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

std::string VotingTicket::ToString() const {
    return Format("VotingTicketDB : {}\nVotingTicketSave : {}", _db, _saveData);
}

REFLECT(VotingTicket) { PROPERTIES(ID, Name, Price, CurrencyType, NumOfVote, NumOfTicket); }

}  // namespace narvelle

/*
 * Builds the award categories, ticket kinds and voting periods from the content database, finds
 * the period for a given moment, and sells tickets for the player's currency. Initialization fills
 * the three lists that the lookups and purchases then work on. The all-time period closes the
 * period list and stands in while no dated one runs.
 */
#include "characters/VotingManager.h"

#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/Refuse.h"
#include "core/collections/Listing.h"
#include "core/time/ODateTime.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

template <class T>
void LogList(std::string_view title, const std::vector<T*>& list) {
    CDebug::Log("{}[{}] ##############################3\n{}", title, list.size(), Listing(list));
}

}  // namespace

G_ACCESSOR(Voting, VotingManager);

void VotingManager::PreInit() {
    InitializeAfter(G::Player());
    AbstractEngine::PreInit();
}

void VotingManager::InitializeEngine() {
    CDebug::Log("Try to initialize VotingManager...");
    if (!CanInitialize()) return;
    CDebug::Log("VotingManager Initialized...");
    // The lists are filled before the base class does its part, so whatever that sets off finds
    // them complete.
    createLists();
    AbstractEngine::InitializeEngine();
}

void VotingManager::createLists() {
    const GameDB& db = *G::GameDB()->DB();
    _votes.Clear();
    for (const VoteDB& row : db.Votes) _votes.Emplace(row.Id, row);
    LogList("VoteList", Votes());

    _tickets.Clear();
    for (const VotingTicketDB& row : db.VotingTickets) {
        // The ticket keeps a reference to this save row, so a changed count lands in the save data
        // directly.
        _tickets.Emplace(row.Id, row, *G::Data()->UserData.GetVotingTicketSave(row.Id));
    }
    LogList("VotingTicketList", VotingTickets());

    // It points into the period list, so it is dropped before that list is cleared; the next read
    // picks one afresh.
    _currentVotingPeriode = nullptr;
    _periodes.Clear();
    for (const VotingPeriodeDB& row : db.VotingPeriodes) _periodes.Emplace(row.Id, row);
    const std::string never = ODateTime::Epoch().ToString(kContentTimePattern);
    const VotingPeriodeDB allTime{
        .Id = VotingPeriode::kAllTimeID, .Name = "All Periode", .StartTime = never, .EndTime = never};
    // Added last because `GetVotingPeriode` falls back on the list's last entry. The period copies
    // its row, so the local one may go.
    _periodes.Emplace(allTime.Id, allTime);
    LogList("\n\nVotingPeriodeList", VotingPeriodes());
}

VotingPeriode* VotingManager::GetVotingPeriode(DateTime time) const {
    // Where periods overlap, table order decides: with days 1 to 10 listed before days 5 to 15,
    // day 7 gives the first.
    for (VotingPeriode* periode : _periodes) {
        if (periode->ID() != VotingPeriode::kAllTimeID && periode->IsActive(time)) return periode;
    }
    return VotingPeriodes().empty() ? nullptr : VotingPeriodes().back();
}

VotingPeriode* VotingManager::GetActivePeriode() const { return GetVotingPeriode(ODateTime::Now()); }

VotingPeriode* VotingManager::GetPreviousVotingPeriode(DateTime time) const {
    VotingPeriode* running = GetVotingPeriode(time);
    if (!running || running->ID() == VotingPeriode::kAllTimeID) return running;
    VotingPeriode* previous = nullptr;
    for (VotingPeriode* periode : _periodes) {
        const DateTime end = periode->EndTime();
        // A period is active at its own end only if it starts no later than that, which rules out
        // rows with an unreadable date. With periods of days 1 to 10, 5 to 12 and 20 to 30, day 25
        // gives the second, since 12 is the latest end up to 20.
        const bool ranBefore = periode != running && periode->ID() != VotingPeriode::kAllTimeID &&
                               periode->IsActive(end) && end <= running->StartTime();
        if (ranBefore && (!previous || end > previous->EndTime())) previous = periode;
    }
    return previous;
}

VotingPeriode* VotingManager::CurrentVotingPeriode() {
    // A null is not remembered, so a call made before the lists exist does no lasting harm.
    if (!_currentVotingPeriode) _currentVotingPeriode = GetActivePeriode();
    return _currentVotingPeriode;
}

bool VotingManager::BuyVotingTicket(int id, int numOfTicket) {
    VotingTicket* ticket = GetVotingTicket(id);
    if (!ticket) return false;
    // Content's expressions can ask for any count.
    if (numOfTicket < 1) return Refuse("BuyVotingTicket : no ticket in {} !!!", numOfTicket);
    const double total = ticket->Price() * numOfTicket;
    const bool insufficient = !G::Player()->CheckFunds(ticket->CurrencyType(), total);
    CDebug::Log("Price : {}, num : {}, total : {}, insufficient : {}", ticket->Price(), numOfTicket, total,
                insufficient);
    if (insufficient) return false;
    // The sum is formed as a double because two large counts could overflow an int before `ToInt`
    // sees them.
    ticket->SetNumOfTicket(ToInt(static_cast<double>(ticket->NumOfTicket()) + numOfTicket));
    G::Player()->AddCurrencyValue(ticket->CurrencyType(), -total);
    OnBuyTicket.Raise(ticket);
    return true;
}

REFLECT(VotingManager) {
    PROPERTIES(Initialized, Started, Paused, Votes, VotingTickets, VotingPeriodes, CurrentVotingPeriode);
    METHODS(GetVote, GetVotingTicket, GetActivePeriode, BuyVotingTicket);
    // The name has two overloads, so the one that takes an id is picked by its signature.
    OVERLOAD(GetVotingPeriode, VotingPeriode*, (int) const);
}

}  // namespace narvelle

#pragma once

#include "characters/Vote.h"
#include "characters/VotingPeriode.h"
#include "characters/VotingTicket.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"

namespace narvelle {

/// Holds the award categories, the ticket kinds and the voting periods, and sells tickets.
class VotingManager : public AbstractEngine<VotingManager> {
public:
    void PreInit() override;
    void InitializeEngine() override;

    const std::vector<Vote*>& Votes() const { return _votes.All(); }
    const std::vector<VotingTicket*>& VotingTickets() const { return _tickets.All(); }
    /// The content's periods, then the all-time one.
    const std::vector<VotingPeriode*>& VotingPeriodes() const { return _periodes.All(); }
    Vote* GetVote(int id) const { return _votes.Find(id); }
    VotingTicket* GetVotingTicket(int id) const { return _tickets.Find(id); }
    VotingPeriode* GetVotingPeriode(int id) const { return _periodes.Find(id); }

    /// The first period that runs at that time, or else the all-time one.
    VotingPeriode* GetVotingPeriode(DateTime time) const;
    VotingPeriode* GetActivePeriode() const;
    /// The period that ended last before the running one began, if any; the all-time period while none runs.
    VotingPeriode* GetPreviousVotingPeriode(DateTime time) const;
    /// The period whose counts are shown. It is the active one when first read, and changes only when it is set.
    VotingPeriode* CurrentVotingPeriode();
    void SetCurrentVotingPeriode(VotingPeriode* periode) { _currentVotingPeriode = periode; }

    bool BuyVotingTicket(int id, int numOfTicket);

    Event<VotingTicket*> OnBuyTicket;

private:
    void createLists();

    IndexedList<Vote> _votes;
    IndexedList<VotingTicket> _tickets;
    IndexedList<VotingPeriode> _periodes;
    VotingPeriode* _currentVotingPeriode = nullptr;
};

}  // namespace narvelle

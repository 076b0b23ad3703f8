/*
 * Declares the engine that owns the trophies and the events that other code follows them by.
 * Polling drives the unlock, progress and reward events, while the claim event comes from a call
 * to ClaimTrophy.
 */
#pragma once

#include "core/G.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "economy/trophies/Trophy.h"

namespace narvelle {

/// Tests the locked trophies twice a second.
class TrophyManager : public AbstractEngine<TrophyManager> {
public:
    Event<Trophy*> OnTrophyUnlocked;
    /// A locked trophy's progress has changed.
    Event<Trophy*> OnTrophyUpdated;
    Event<Trophy*> OnTrophyClaimed;
    // Raised for the same trophy right after OnTrophyUnlocked, once those listeners have run.
    Event<Trophy*> OnFetchReward;

    const std::vector<Trophy*>& Trophies() const { return _trophies.All(); }
    Trophy* GetTrophy(int id) const { return _trophies.Find(id); }
    // Returns false, and raises nothing, for null or a trophy that refuses the claim.
    bool ClaimTrophy(Trophy* trophy);

    bool UseUpdate() const override { return true; }
    double UpdateInterval() const override { return 0.5; }
    void PreInit() override;
    void InitializeEngine() override;
    void UpdateEngine() override;

private:
    IndexedList<Trophy> _trophies;
};

}  // namespace narvelle

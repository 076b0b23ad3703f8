/*
 * Builds one trophy per database row, bound to its saved state, and polls the locked ones for
 * change. InitializeEngine fills the list; UpdateEngine then compares each trophy before and after
 * its update and raises events from the difference. Claiming is a separate step, taken on request
 * through ClaimTrophy.
 */
#include "economy/trophies/TrophyManager.h"

#include "content/ContentErrors.h"
#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/collections/Listing.h"
#include "economy/PlayerManager.h"
#include "platform/base/Log.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

G_ACCESSOR(Trophy, TrophyManager);

void TrophyManager::PreInit() {
    InitializeAfter(G::Player());
    AbstractEngine::PreInit();
}

void TrophyManager::InitializeEngine() {
    Log::Info("Try to initialize TrophyManager...");
    if (!CanInitialize()) return;
    // Emptied first, so that a repeated initialization does not add the rows twice.
    _trophies.Clear();
    for (const TrophyDB& row : G::GameDB()->DB()->Trophies) {
        // An InventoryId of 0 or less means no link and is not checked. A broken link is only
        // reported: the trophy is still added.
        if (row.InventoryId > 0 && !G::GameDB()->DB()->Inventories.Find(row.InventoryId)) {
            ReportBadReference("Trophies", row.Id, "InventoryId", row.InventoryId);
        }
        _trophies.Emplace(row.Id, row, *G::Data()->UserData.GetTrophySave(row.Id));
    }
    Log::Warning("Trophies[{}] ##########\n{}", Trophies().size(), Listing(Trophies()));
    Log::Info("TrophyManager Initialized...");
    AbstractEngine::InitializeEngine();
}

void TrophyManager::UpdateEngine() {
    for (Trophy* trophy : _trophies) {
        if (trophy->Unlocked()) continue;
        // Kept from before the update, because progress is announced only when the value differs.
        // An unlock takes precedence, so one pass never raises both OnTrophyUnlocked and
        // OnTrophyUpdated for a trophy.
        const int before = trophy->CurrentValue();
        trophy->Update();
        if (trophy->Unlocked()) {
            Log::Info("TrophyManager.onTrophyUnlocked({})", trophy);
            OnTrophyUnlocked.Raise(trophy);
            OnFetchReward.Raise(trophy);
        } else if (trophy->CurrentValue() != before) {
            Log::Info("TrophyManager.onTrophyUpdated({})", trophy);
            OnTrophyUpdated.Raise(trophy);
        }
    }
}

bool TrophyManager::ClaimTrophy(Trophy* trophy) {
    // The trophy itself decides whether it can be claimed; a null or a refusal raises no event.
    if (!trophy || !trophy->ClaimTrophy()) return false;
    OnTrophyClaimed.Raise(trophy);
    return true;
}

REFLECT(TrophyManager) {
    PROPERTIES(Initialized, Started, Paused, Trophies);
    METHODS(GetTrophy);
}

}  // namespace narvelle

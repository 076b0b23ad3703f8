/*
 * Wraps the save's egg rows in objects at initialization and adds further ones as their codes are
 * asked for. Unlocking goes through the player's purchase, and listeners hear of it only if that
 * succeeds.
 */
#include "economy/easter_eggs/EasterEggManager.h"

#include "content/DataManager.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/collections/Listing.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

G_ACCESSOR(EasterEgg, EasterEggManager);

void EasterEggManager::PreInit() {
    InitializeAfter(G::Player());
    AbstractEngine::PreInit();
}

void EasterEggManager::InitializeEngine() {
    Log::Info("Try to initialize EasterEggManager...");
    // Leaves before the list is cleared, so an attempt that comes too early changes nothing.
    if (!CanInitialize()) return;
    _easterEggs.Clear();
    for (EasterEggSave& row : G::Data()->UserData.EasterEggs) _easterEggs.Emplace(row.Id, row);
    Log::Warning("EasterEggList[{}] : ##########\n{}", EasterEggs().size(), Listing(EasterEggs()));
    Log::Info("EasterEggManager Initialized...");
    AbstractEngine::InitializeEngine();
}

EasterEgg* EasterEggManager::GetEasterEgg(const std::string& code) {
    // No index, since an egg's code can be changed.
    for (EasterEgg* egg : _easterEggs) {
        if (Strings::EqualsIgnoreCase(egg->Code(), code)) return egg;
    }
    // No egg in the list has this code, so the save is asked for a row. The result is dereferenced
    // at once, so the lookup has to yield one.
    EasterEggSave& row = *G::Data()->UserData.GetEasterEggSave(code);
    EasterEgg* egg = _easterEggs.Emplace(row.Id, row);
    Log::Info("new EasterEgg has been added : {}", egg);
    return egg;
}

bool EasterEggManager::Unlock(EasterEgg* easterEgg, bool force) {
    if (!G::Player()->Purchase(easterEgg, force)) return false;
    Log::Info("Unlock success ...");
    // Raised after the purchase has gone through; a refused purchase has already returned false.
    OnUnlocked.Raise(easterEgg);
    return true;
}

REFLECT(EasterEggManager) {
    PROPERTIES(Initialized, Started, Paused, EasterEggs, CurrentEasterEgg);
    METHODS(GetEasterEgg);
}

}  // namespace narvelle

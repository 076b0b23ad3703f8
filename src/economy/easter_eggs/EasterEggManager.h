#pragma once

#include "core/G.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "economy/easter_eggs/EasterEgg.h"
#include "platform/base/Handle.h"

namespace narvelle {

/// Keeps the easter eggs, each of which comes into being when its code is first asked for.
class EasterEggManager : public AbstractEngine<EasterEggManager> {
public:
    Event<EasterEgg*> OnUnlocked;

    const std::vector<EasterEgg*>& EasterEggs() const { return _easterEggs.All(); }
    /// The one that the next shared screenshot unlocks, or null.
    EasterEgg* CurrentEasterEgg() const { return _currentEasterEgg; }
    void SetCurrentEasterEgg(EasterEgg* easterEgg) { _currentEasterEgg = easterEgg; }

    /// The code's case does not matter.
    EasterEgg* GetEasterEgg(const std::string& code);
    /// Buys it; `force` makes it free.
    bool Unlock(EasterEgg* easterEgg, bool force);

    void PreInit() override;
    void InitializeEngine() override;

private:
    IndexedList<EasterEgg> _easterEggs;
    Handle<EasterEgg> _currentEasterEgg;
};

}  // namespace narvelle

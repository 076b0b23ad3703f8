/*
 * Turns changes of balance into a running count. Each change that the player reports is added to
 * its currency's Display, and the updates then work off what remains and raise OnCurrencyChanged.
 * The shown value is Target minus Remaining, so both grow together when a change arrives and the
 * number doesn't jump.
 */
#include "economy/CurrencyEngine.h"

#include <cmath>

#include "core/Accessor.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

/// The seconds over which a change is spread.
constexpr double kSpreadSeconds = 2;

}  // namespace

G_ACCESSOR(Currency, CurrencyEngine);

void CurrencyEngine::PreInit() {
    InitializeAfter(G::Player());
    StartAfter(G::Player());
    G::Player()->OnCurrencyAdded.Resubscribe(
        this, [this](CurrencyType type, double value, double before, double after, CurrencySource) {
            Collect(type, type == CurrencyType::Exp ? after - before : value);
        });
    AbstractEngine::PreInit();
}

void CurrencyEngine::InitializeEngine() {
    if (CanInitialize()) AbstractEngine::InitializeEngine();
}

void CurrencyEngine::StartEngine() {
    if (!CanStart()) return;
    // Ends a count that is still running at the value it has reached; the four balances below then
    // replace their targets.
    for (Display& display : _currencies) display = {.Target = display.Shown()};
    const PlayerManager& player = *G::Player();
    DisplayOf(CurrencyType::Money).Target = player.Money();
    DisplayOf(CurrencyType::VadUzid).Target = player.VadUzid();
    DisplayOf(CurrencyType::Key).Target = player.Key();
    DisplayOf(CurrencyType::Exp).Target = player.Exp();
    _timeElapsed = 0;
    AbstractEngine::StartEngine();
}

void CurrencyEngine::UpdateEngine() {
    _timeElapsed += TimeSinceLastUpdate();
    if (_timeElapsed < _stepInterval) return;
    const double seconds = std::exchange(_timeElapsed, 0);
    for (const auto& currency : Enumerators<CurrencyType>()) Step(currency.Value, seconds);
}

void CurrencyEngine::Collect(CurrencyType type, double change) {
    // Types outside this range have no slot in the array.
    if (type <= CurrencyType::None || type > CurrencyType::FreeVadUzid) return;
    Display& display = DisplayOf(type);
    display.Target += change;
    display.Added += change;
    display.Remaining += change;
    // A payment during a gain can leave a pace that crawls, stands still or leads away from the balance.
    if (display.Added * display.Remaining <= 0 || std::abs(display.Added) < std::abs(display.Remaining)) {
        // With 50 of a gain of 100 still to show, a payment of 70 gives Added 30 and Remaining
        // -20; the pace then restarts from -20.
        display.Added = display.Remaining;
    }
}

void CurrencyEngine::Step(CurrencyType type, double seconds) {
    Display& display = DisplayOf(type);
    if (display.Remaining == 0) return;
    // A gain of 100 moves 50 a second, so half a second shows 25.
    const double step = display.Added / kSpreadSeconds * seconds;
    if (std::abs(step) < std::abs(display.Remaining)) {
        display.Remaining -= step;
    } else {
        // The last step lands exactly on Target instead of passing it.
        display.Added = display.Remaining = 0;
    }
    OnCurrencyChanged.Raise(display.Shown(), display.Remaining, type);
}

REFLECT(CurrencyEngine) { PROPERTIES(Initialized, Started, Paused, StepInterval); }

}  // namespace narvelle

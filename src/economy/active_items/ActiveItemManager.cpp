/*
 * Builds one item per database row, joined to its saved record, and polls them all. A change can
 * come from the poll, when a trigger is met or time runs out, or from a direct call to `Activate`
 * or `Stop`. Both ways end in the same two handlers, which log and raise the events. Payment
 * happens only in `Activate`; an item started by its trigger costs nothing.
 */
#include "economy/active_items/ActiveItemManager.h"

#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/Refuse.h"
#include "core/collections/Listing.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

constexpr std::string_view kNotFound = "ActiveItem '{}' not found !!!";

}  // namespace

G_ACCESSOR(ActiveItem, ActiveItemManager);

void ActiveItemManager::PreInit() {
    // Created before the items are, so it is already subscribed when the first of them posts a
    // start or stop.
    _timeTravelHandler.emplace();
    InitializeAfter(G::Player());
    AbstractEngine::PreInit();
}

void ActiveItemManager::InitializeEngine() {
    if (!CanInitialize()) return;
    // The index points to the items in `_items`, so it is emptied before they go. Its keys are
    // views of the rows' text, which must outlive it.
    _byEventHandler.Clear();
    _items.Clear();
    for (const ActiveItemDB& row : G::GameDB()->DB()->ActiveItems) {
        _byEventHandler.Add(row.EventHandler,
                            _items.Emplace(row.Id, row, *G::Data()->UserData.GetActiveItemSave(row.Id)));
    }
    CDebug::LogWarning("ActiveItems[{}] ##########\n{}", ActiveItems().size(), Listing(ActiveItems()));

    // A run that ended while the game was closed posts no stop event.
    const ActiveItem* timeTravel = _byEventHandler.Find(kTimeTravelEvent);
    G::Player()->SetTimeTravelActivated(timeTravel && timeTravel->Activated());
    AbstractEngine::InitializeEngine();
}

void ActiveItemManager::UpdateEngine() {
    for (ActiveItem* item : _items) {
        // Comparing the flag around the update finds only what the poll itself changed. A start or
        // stop made between polls shows in both readings, and has raised its event already.
        const bool wasActivated = item->Activated();
        item->Update();
        if (item->Activated() == wasActivated) {
            // Raised for idle items as well as running ones.
            OnActiveItemUpdated.Raise(item);
        } else if (wasActivated) {
            onActiveItemStopped(item);
        } else {
            onActiveItemActivated(item);
        }
    }
}

ActiveItem* ActiveItemManager::GetActiveItem(int id) const {
    ActiveItem* item = _items.Find(id);
    if (!item) CDebug::LogError(kNotFound, id);
    return item;
}

ActiveItem* ActiveItemManager::GetActiveItemByName(std::string_view name) const {
    for (ActiveItem* item : _items) {
        // The first match in list order wins when names differ only by case.
        if (Strings::EqualsIgnoreCase(item->Name(), name)) return item;
    }
    Log::Error(kNotFound, Log::Excerpt(name));
    return nullptr;
}

ActiveItem* ActiveItemManager::GetActiveItemByEventHandler(std::string_view eventHandler) const {
    ActiveItem* item = _byEventHandler.Find(eventHandler);
    if (!item) CDebug::LogError(kNotFound, eventHandler);
    return item;
}

bool ActiveItemManager::Activate(ActiveItem* item, bool force) {
    if (!item) return false;
    // Tested before the funds, so a second request for a running item neither charges nor asks for
    // the popup.
    if (item->Activated()) return Refuse("ActiveItem '{}' already activated !!!", item->Name());
    const bool charges = item->Price() > 0 && !force;
    // Checked before anything changes, so a player who is short leaves the item as it was.
    if (charges && !G::Player()->CheckFunds(item->CurrencyType(), item->Price())) return false;

    // A reward may have left the length of its own run behind.
    item->SetCurrentDuration(item->Duration());
    item->Activate();
    onActiveItemActivated(item);
    // A price of 50 is added as -50. This comes last, so listeners to the activation event run
    // before the balance drops.
    if (charges) G::Player()->AddCurrencyValue(item->CurrencyType(), -item->Price());
    return true;
}

bool ActiveItemManager::Stop(int id) {
    ActiveItem* item = GetActiveItem(id);
    if (!item) return false;
    if (!item->Activated()) return Refuse("ActiveItem '{}' not yet activated !!!", id);
    // This also marks the item completed, which keeps its trigger off until `Reset`. `Activate`
    // does not look at that mark.
    item->Stop();
    onActiveItemStopped(item);
    return true;
}

bool ActiveItemManager::Reset(int id) {
    ActiveItem* item = GetActiveItem(id);
    if (item) item->Reset();
    return item != nullptr;
}

void ActiveItemManager::onActiveItemActivated(ActiveItem* item) {
    CDebug::Log("ActiveItemManager.onActiveItemActivated({})", item);
    OnActiveItemActivated.Raise(item);
}

void ActiveItemManager::onActiveItemStopped(ActiveItem* item) {
    CDebug::Log("ActiveItemManager.onActiveItemStopped({})", item);
    OnActiveItemStopped.Raise(item);
}

REFLECT(ActiveItemManager) {
    PROPERTIES(Initialized, Started, Paused, ActiveItems);
    METHODS(GetActiveItem, GetActiveItemByName, GetActiveItemByEventHandler, getTimeTravelActiveItem, Stop, Reset);
    OVERLOAD(Activate, bool, (int, bool));
}

}  // namespace narvelle

#pragma once

#include <optional>

#include "core/G.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "economy/active_items/ActiveItem.h"
#include "economy/active_items/TimeTravelHandler.h"

namespace narvelle {

/// Starts, sells and ends the timed effects, of which time travel is one.
class ActiveItemManager : public AbstractEngine<ActiveItemManager> {
public:
    /// Each poll raises one of the three for every item.
    Event<ActiveItem*> OnActiveItemActivated, OnActiveItemStopped, OnActiveItemUpdated;

    const std::vector<ActiveItem*>& ActiveItems() const { return _items.All(); }
    /// Each logs a miss and gives null.
    ActiveItem* GetActiveItem(int id) const;
    ActiveItem* GetActiveItemByName(std::string_view name) const;
    ActiveItem* GetActiveItemByEventHandler(std::string_view eventHandler) const;
    ActiveItem* getTimeTravelActiveItem() const { return GetActiveItemByEventHandler(kTimeTravelEvent); }

    /// Runs the item for its full duration; `force` makes that free. A player who is short gets the not-enough-currency
    /// popup, which no other refusal opens.
    bool Activate(ActiveItem* item, bool force);
    bool Activate(std::string_view eventHandler, bool force) {
        return Activate(GetActiveItemByEventHandler(eventHandler), force);
    }
    bool Activate(int id, bool force) { return Activate(GetActiveItem(id), force); }
    bool Stop(int id);
    /// Lets the item's trigger start it again.
    bool Reset(int id);

    bool UseUpdate() const override { return true; }
    double UpdateInterval() const override { return 0.5; }
    void PreInit() override;
    void InitializeEngine() override;
    void UpdateEngine() override;

private:
    void onActiveItemActivated(ActiveItem* item);
    void onActiveItemStopped(ActiveItem* item);

    IndexedList<ActiveItem> _items;
    IdIndex<ActiveItem, std::string_view> _byEventHandler;
    std::optional<TimeTravelHandler> _timeTravelHandler;
};

}  // namespace narvelle

#pragma once

#include <deque>

#include "core/engine/AbstractEngine.h"
#include "core/engine/EventItem.h"
#include "platform/base/Routine.h"

namespace narvelle {

/// Carries named events between components that don't know each other. Items wait while the engine is not started, so
/// whoever listens from its own `PreInit` on misses none. Listeners filter by name.
class EventQueueEngine : public AbstractEngine<EventQueueEngine> {
public:
    Event<EventItem*> OnEventCalled;

    /// The items that wait to be dispatched.
    const std::deque<EventItemPtr>& Items() const { return _items; }

    static EventItemPtr CreateEvent(std::string name, std::vector<EventParam> params = {}, Action callBack = nullptr);
    static EventItemPtr CreateEvent(std::string name, std::vector<EventParam> params, bool done,
                                    Action callBack = nullptr);

    /// Delivered once.
    void CallEvent(std::string name, std::vector<EventParam> params = {}, Action callBack = nullptr);
    /// With `done` false, delivered again and again until a listener sets the item's `Done`.
    void CallEvent(std::string name, std::vector<EventParam> params, bool done, Action callBack = nullptr);
    void CallEvent(EventItemPtr item);

    bool UseUpdate() const override { return true; }
    double UpdateInterval() const override { return 0.5; }
    void UpdateEngine() override { Dispatch(); }

private:
    void Dispatch();
    Routine Deliver(EventItemPtr item);

    std::deque<EventItemPtr> _items;
    bool _processing = false;
};

}  // namespace narvelle

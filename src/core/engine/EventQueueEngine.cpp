/*
 * Queues events and hands them to the listeners of OnEventCalled in the order of arrival. The
 * CallEvent overloads meet in the one that takes an item, which queues it and dispatches at once;
 * the periodic update dispatches too and so picks up what was queued before the engine started. An
 * item whose Done is still false after the wait goes through CallEvent again, to the back of the
 * queue.
 */
#include "core/engine/EventQueueEngine.h"

#include "core/Accessor.h"
#include "core/CDebug.h"

namespace narvelle {
namespace {

constexpr double kResendSeconds = 3;

}  // namespace

G_ACCESSOR(EventQueue, EventQueueEngine);

EventItemPtr EventQueueEngine::CreateEvent(std::string name, std::vector<EventParam> params, Action callBack) {
    return CreateEvent(std::move(name), std::move(params), true, std::move(callBack));
}

EventItemPtr EventQueueEngine::CreateEvent(std::string name, std::vector<EventParam> params, bool done,
                                           Action callBack) {
    return std::make_shared<EventItem>(std::move(name), std::move(params), std::move(callBack), done);
}

void EventQueueEngine::CallEvent(std::string name, std::vector<EventParam> params, Action callBack) {
    CallEvent(CreateEvent(std::move(name), std::move(params), std::move(callBack)));
}

void EventQueueEngine::CallEvent(std::string name, std::vector<EventParam> params, bool done, Action callBack) {
    CallEvent(CreateEvent(std::move(name), std::move(params), done, std::move(callBack)));
}

void EventQueueEngine::CallEvent(EventItemPtr item) {
    CDebug::LogError("EventQueueEngine.CallEvent : {}", item);
    _items.push_back(std::move(item));
    Dispatch();
}

void EventQueueEngine::Dispatch() {
    if (!Started()) return CDebug::LogError("Engine not ready !!!");
    // A listener may call CallEvent while this loop runs; the nested call returns here and the
    // outer loop delivers the new item.
    if (std::exchange(_processing, true)) return;
    // Deliver holds its own shared pointer, so the item survives its removal from the queue while
    // the routine waits.
    for (; !_items.empty(); _items.pop_front()) StartRoutine(Deliver(_items.front()));
    _processing = false;
}

Routine EventQueueEngine::Deliver(EventItemPtr item) {
    CDebug::LogError("EventQueueEngine.OnEventCalled : {}", item);
    if (!OnEventCalled.RaiseUntilFailure(item.get())) co_return;
    co_await Seconds(kResendSeconds);
    CDebug::LogError("EventQueueEngine.OnEventCalled finish waiting : {}", item->Done);
    if (!item->Done) CallEvent(item);
}

}  // namespace narvelle

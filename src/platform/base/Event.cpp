#include "platform/base/Event.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace narvelle {

struct EventBase::Subscription {
    const Owner* Subscriber;
    Lifetime Life;  ///< reset when the subscription is removed, for the raise that may be under way
    Handler Call;
};

void EventBase::Add(const Owner* owner, Handler handler) {
    // Sweeping only when the list would grow keeps a long run of subscriptions linear.
    if (_subscriptions.size() == _subscriptions.capacity()) {
        std::erase_if(_subscriptions, [](const auto& subscription) { return subscription->Life.expired(); });
    }
    _subscriptions.push_back(std::make_shared<Subscription>(owner, owner->Life(), std::move(handler)));
}

void EventBase::Unsubscribe(const Owner* owner) {
    std::erase_if(_subscriptions, [owner](const auto& subscription) {
        if (subscription->Subscriber == owner) subscription->Life.reset();
        return subscription->Life.expired();
    });
}

void EventBase::Clear() {
    for (const auto& subscription : _subscriptions) subscription->Life.reset();
    _subscriptions.clear();
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(_subscriptions, [](const auto& subscription) { return !subscription->Life.expired(); });
}

bool EventBase::Notify(void* arguments, bool stopAtFailure) const {
    // A copy, because a handler may change the list or destroy the event.
    for (const auto subscriptions = _subscriptions; const auto& subscription : subscriptions) {
        if (subscription->Life.expired()) continue;
        if (!RunLogged([&] { subscription->Call(arguments); }) && stopAtFailure) return false;
    }
    return true;
}

}  // namespace narvelle

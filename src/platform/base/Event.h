#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/base/Owner.h"

namespace narvelle {

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase() { Clear(); }

    /// Removes every handler of that owner.
    void Unsubscribe(const Owner* owner);
    void Clear();
    bool HasListeners() const;

protected:
    using Handler = std::function<void(void* arguments)>;

    void Add(const Owner* owner, Handler handler);
    /// False when it stopped at a handler that threw.
    bool Notify(void* arguments, bool stopAtFailure) const;

private:
    struct Subscription;
    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

/// A multicast event. Handlers run in subscription order; one that throws is logged and the next one runs. A handler
/// added during a raise waits for the next raise, and one removed during a raise is not called any more.
template <class... Args>
class Event : public EventBase {
public:
    /// The handler is a callable or a method of the owner, and takes either all of the event's arguments or none.
    template <class O, class Function>
    void Subscribe(O* owner, Function handler) {
        Add(owner, [=](void* arguments) mutable {
            std::apply(
                [&](auto&... args) {
                    if constexpr (!std::is_member_function_pointer_v<Function>) {
                        if constexpr (std::is_invocable_v<Function&, Args&...>) {
                            handler(args...);
                        } else {
                            handler();
                        }
                    } else if constexpr (std::is_invocable_v<Function, O*, Args&...>) {
                        (owner->*handler)(args...);
                    } else {
                        (owner->*handler)();
                    }
                },
                *static_cast<std::tuple<Args&...>*>(arguments));
        });
    }

    /// Subscribes in place of the owner's earlier handlers.
    template <class O, class Function>
    void Resubscribe(O* owner, Function handler) {
        Unsubscribe(owner);
        Subscribe(owner, std::move(handler));
    }

    void Raise(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        Notify(&arguments, false);
    }

    /// A handler that throws is logged and is the last one called. False when one did.
    bool RaiseUntilFailure(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        return Notify(&arguments, true);
    }
};

}  // namespace narvelle

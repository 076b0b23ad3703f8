#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace narvelle {

using Action = std::function<void()>;

/// Tells whether an `Owner` still exists.
using Lifetime = std::weak_ptr<const void>;

class Routine;
class RoutineHandle;

/// A class befriends this to list private members in its description; see platform/reflect/Reflect.h.
template <class T>
struct Reflection;

/// The base of everything that subscribes, runs routines or waits for callbacks. All of those end with their owner.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Lifetime Life() const;

    /// Wraps a callback so that it does nothing once this owner is gone. Use it for every callback that is kept by
    /// something that may outlive the owner: a fetch, a server call, a shared popup.
    template <class Function>
    auto Guard(Function function) const {
        return [life = Life(), function = std::move(function)](
                   auto&&... args) -> std::enable_if_t<std::is_invocable_v<const Function&, decltype(args)...>> {
            if (!life.expired()) function(std::forward<decltype(args)>(args)...);
        };
    }

    /// Runs the routine up to its first wait at once, and the rest in later frames.
    RoutineHandle StartRoutine(Routine routine);
    /// Runs the action after that much game time, and never within this call.
    RoutineHandle After(double seconds, Action action);
    void StopAllRoutines();

protected:
    virtual bool CanRunRoutines() const { return true; }

private:
    mutable std::shared_ptr<const void> _life;
    std::shared_ptr<const void> _routineLife;
};

}  // namespace narvelle

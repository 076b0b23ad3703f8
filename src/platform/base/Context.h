#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace narvelle {

/// Holds the one instance of every service and singleton of a run. It stands in for statics, so that destroying the
/// `Application`, which owns it, leaves nothing behind. Main thread only.
class Context {
public:
    Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    /// Destroys the instances, the newest first.
    ~Context();

    static Context& Current();
    static bool Exists() { return _current != nullptr; }

    /// The instance, or null while there is none.
    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
    }

    /// The instance, made on first use. An interface has to be provided beforehand.
    template <class T>
    T& Get() {
        if (T* instance = Find<T>()) return *instance;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_shared<T>());
        } else {
            ThrowNotProvided(typeid(T));
        }
    }

    /// Sets the instance for T, which is how a host or a test hands in its own. An earlier one lives on unused.
    template <class T>
    T& Provide(std::type_identity_t<std::shared_ptr<T>> instance) {
        T& result = *instance;
        Store(SlotOf<T>(), std::move(instance));
        return result;
    }

private:
    struct Entry {
        std::size_t Slot;
        std::shared_ptr<void> Instance;
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);
    void Store(std::size_t slot, std::shared_ptr<void> instance);

    static inline Context* _current = nullptr;
    std::vector<void*> _slots;
    std::vector<Entry> _entries;
};

/// The running application's instance of T.
template <class T>
T& Service() {
    return Context::Current().Get<T>();
}

}  // namespace narvelle

#pragma once

#include <concepts>
#include <typeinfo>

#include "platform/base/Owner.h"

namespace narvelle {

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A pointer to an `Owner` that reads as null once that is gone. Using an empty handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (_life.expired()) ThrowEmptyHandle(typeid(Handle));
        return _target;
    }

private:
    T* _target = nullptr;
    Lifetime _life;
};

}  // namespace narvelle

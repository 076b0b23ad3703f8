#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Value.h"

namespace narvelle {

class Component;
class SceneObject;
class TemplateBinder;

/// A field or a property.
struct MemberInfo {
    std::string_view Name;
    Value (*Get)(void* self) = nullptr;
    /// Sets it from a template's attribute; null when a template can't.
    void (*Set)(void* self, std::string_view text, TemplateBinder& binder) = nullptr;
    /// Whether it refers to an object, so that a template without the attribute looks for an object of its name.
    bool IsReference = false;
    /// Whether a template that leaves it unbound is at fault.
    bool IsRequired = false;
};

struct MethodInfo {
    std::string_view Name;
    std::size_t Arity = 0;
    /// Converts each text to its parameter's type, and throws when one does not convert.
    Value (*Invoke)(void* self, std::span<const std::string> arguments) = nullptr;
    /// Whether a dialogue script may call it.
    bool IsSceneAction = false;
};

/// A member together with the object that has it.
template <class Info>
struct Found {
    const Info* Member = nullptr;
    void* Self = nullptr;

    explicit operator bool() const { return Member != nullptr; }
};

/// What a class offers by name to templates, scene actions and content expressions. See Reflect.h.
struct TypeInfo {
    std::string_view Name;
    const std::type_info* BaseType = nullptr;
    void* (*ToBase)(void* self) = nullptr;
    /// Adds such a component to an object without raising `OnCreate`; null for other classes.
    Component* (*Attach)(SceneObject& object) = nullptr;
    std::vector<MemberInfo> Members;
    std::vector<MethodInfo> Methods;

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// Called before `main`; the table never changes afterwards.
    static bool Register(const std::type_info& type, TypeInfo info);
};

/// The object's members, its own class's before its bases'.
std::vector<Found<MemberInfo>> AllMembers(ObjectValue object);
Found<MemberInfo> FindMember(ObjectValue object, std::string_view name);
Found<MethodInfo> FindMethod(ObjectValue object, std::string_view name, std::size_t arity);

/// The object under its actual type.
template <class T>
ObjectValue ObjectOf(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return {const_cast<void*>(dynamic_cast<const void*>(&object)), &typeid(object)};
    } else {
        return {const_cast<T*>(&object), &typeid(T)};
    }
}

}  // namespace narvelle

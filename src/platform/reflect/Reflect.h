/*
 * Turns the lists in a REFLECT block into a TypeInfo made of plain function pointers. Initialising
 * kRegistered calls Builder::Register, which notes the base class and how to attach a component,
 * runs the block as the body of Describe, and moves the result into the type table. Inside the
 * block the macros call Field, Property and Method on the builder named type. What these store
 * captures nothing and gets its object as a void pointer, which has to be the address of a T.
 */
#pragma once

#include <boost/describe/members.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include "platform/reflect/Conversions.h"
#include "platform/scene/SceneObject.h"

/// Describes a class once for templates, scene actions and content expressions; what is not listed can't be reached.
/// It stands in the class's .cpp file, in namespace narvelle, with the class and, if that is described too, its base:
///
///     REFLECT(UIPopupReward, UIPopup) {
///         FIELDS(textTitle, buttonOk, prefabTile);  // a reference or an asset that stays unbound is an error
///         OPTIONAL_FIELDS(imageGlow);
///         PROPERTIES(Title);                        // Title() and, where it exists, SetTitle()
///         METHODS(UI_Close);                        // for a template's handlers and for expressions
///         OVERLOAD(Find, Reward*, (int));           // one of several methods of that name; add `const` behind the ()
///         SCENE_ACTIONS(UI_Shake);                  // methods that a dialogue script may call as well
///     }
///
/// A class whose private members are listed says `friend Reflection<UIPopupReward>;`. A record's described fields are
/// all listed by `REFLECT(StoryDB) { RECORD_FIELDS(); }`.
#define REFLECT(Class, ...)                                                                               \
    template <>                                                                                           \
    struct Reflection<Class> {                                                                            \
        using Self = Class;                                                                               \
        static void Describe(::narvelle::reflect::Builder<Class>& type);                                  \
        static const bool kRegistered;                                                                    \
    };                                                                                                    \
    const bool Reflection<Class>::kRegistered =                                                           \
        ::narvelle::reflect::Builder<Class>::Register<__VA_ARGS__>(#Class, &Reflection<Class>::Describe); \
    void Reflection<Class>::Describe([[maybe_unused]] ::narvelle::reflect::Builder<Class>& type)

// The flag reaches Field as required: FIELDS(a, b) becomes type.Field<&Self::a>("a", true); and
// the same for b.
#define FIELDS(...) REFLECT_EACH(REFLECT_FIELD, true, __VA_ARGS__)
#define OPTIONAL_FIELDS(...) REFLECT_EACH(REFLECT_FIELD, false, __VA_ARGS__)
#define RECORD_FIELDS() type.RecordFields()
#define PROPERTIES(...) REFLECT_EACH(REFLECT_PROPERTY, false, __VA_ARGS__)
#define METHODS(...) REFLECT_EACH(REFLECT_METHOD, false, __VA_ARGS__)
#define SCENE_ACTIONS(...) REFLECT_EACH(REFLECT_METHOD, true, __VA_ARGS__)
// The cast picks the overload: OVERLOAD(Find, Reward*, (int)) takes &Self::Find as
// Reward*(Self::*)(int). It is registered under the plain name, and not as a scene action.
#define OVERLOAD(name, Result, parameters) \
    type.Method<static_cast<Result(Self::*) parameters>(&Self::name)>(#name, false)

// Boost calls the given macro once per name, with its own state first and the flag second.
#define REFLECT_EACH(macro, flag, ...) BOOST_PP_SEQ_FOR_EACH(macro, flag, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define REFLECT_NAME(name) #name
#define REFLECT_FIELD(r, required, name) type.Field<&Self::name>(REFLECT_NAME(name), required);
#define REFLECT_METHOD(r, isAction, name) type.Method<&Self::name>(REFLECT_NAME(name), isAction);
// The setter's return type names the call to Set plus the name, so for a class without such a
// method the lambda merely isn't invocable, and Property leaves the member read-only. The getter's
// decltype(auto) keeps a returned reference a reference, which ResultToValue depends on.
#define REFLECT_PROPERTY(r, unused, name)                                                    \
    type.Property(                                                                           \
        REFLECT_NAME(name), [](Self& self) -> decltype(auto) { return self.name(); },        \
        [](auto& self, auto& value) -> decltype(void(self.BOOST_PP_CAT(Set, name)(value))) { \
            self.BOOST_PP_CAT(Set, name)(value);                                             \
        });

namespace narvelle::reflect {

// Used only inside decltype, so it needs no body. The parameter types lose const and reference,
// because each argument is parsed into a value of its own: (int, const std::string&) gives a tuple
// of int and std::string.
template <class Result, class Class, class... Args>
std::tuple<std::remove_cvref_t<Args>...>* ParametersOf(Result (Class::*)(Args...));
template <class Result, class Class, class... Args>
std::tuple<std::remove_cvref_t<Args>...>* ParametersOf(Result (Class::*)(Args...) const);

/// Collects what the macros above list.
template <class T>
class Builder {
public:
    // Without a base in REFLECT, BaseType stays null, and that ends a search through the bases.
    // The name must outlive the table, which keeps only a view of it; the macro passes a literal.
    template <class Base = void>
    static bool Register(std::string_view name, void (*describe)(Builder&)) {
        Builder builder;
        builder._type.Name = name;
        if constexpr (!std::is_void_v<Base>) {
            builder._type.BaseType = &typeid(Base);
            // A base may lie at another address within the object, so the cast has to go through
            // T; a void pointer can't be adjusted by itself.
            builder._type.ToBase = [](void* self) -> void* { return static_cast<Base*>(&Self(self)); };
        }
        // An abstract component, or one that needs constructor arguments, can be described too but
        // gets no Attach.
        if constexpr (kIsComponent && std::is_default_constructible_v<T>) {
            builder._type.Attach = [](SceneObject& object) -> Component* { return object.Attach<T>(); };
        }
        describe(builder);
        return TypeInfo::Register(typeid(T), std::move(builder._type));
    }

    // Keeps the field's const, so that a const field can be read but gets no Set.
    template <auto Pointer>
    void Field(std::string_view name, bool required) {
        using Type = std::remove_reference_t<decltype(std::declval<T&>().*Pointer)>;
        MemberInfo& member = _type.Members.emplace_back(name);
        // A template's references are not for expressions to follow.
        if constexpr (!kNeedsBinding<Type>) member.Get = [](void* self) { return ToValue(Self(self).*Pointer); };
        // Templates fill components only; a field of any other class is read-only here.
        if constexpr (kIsComponent && !std::is_const_v<Type> && Bindable<Type>) {
            member.Set = [](void* self, std::string_view text, TemplateBinder& binder) {
                Bind(Self(self).*Pointer, text, binder);
            };
            member.IsReference = kIsReference<Type>;
            // Being listed in FIELDS isn't enough: an int has a usable default and is never
            // required. A Handle is both a reference and required, while an asset or a vector of
            // handles is required without being a reference.
            member.IsRequired = required && kNeedsBinding<Type>;
        }
    }

    // Needs a class described with Boost.Describe. Inherited public fields are included, since a
    // pointer to a base's member works on a T as well, so the record's base needn't be named in
    // REFLECT.
    void RecordFields() {
        using namespace boost::describe;
        [this]<template <class...> class List, class... D>(List<D...>) {
            (Field<D::pointer>(D::name, false), ...);
        }(describe_members<T, mod_public | mod_inherited>());
    }

    // Only the types of the two lambdas matter. They capture nothing, so the stored functions can
    // create them anew with Getter() and Setter(). IsRequired stays false, so a property may be
    // left unbound.
    template <class Getter, class Setter>
    void Property(std::string_view name, Getter, Setter) {
        using Type = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        MemberInfo& member = _type.Members.emplace_back(name);
        member.Get = [](void* self) { return ResultToValue(Getter()(Self(self))); };
        if constexpr (kIsComponent && Bindable<Type> && std::is_invocable_v<Setter, T&, Type&>) {
            member.Set = [](void* self, std::string_view text, TemplateBinder& binder) {
                // The text is bound to a temporary first; if that throws, the setter hasn't run
                // and the object is unchanged.
                Type value{};
                Bind(value, text, binder);
                Setter()(Self(self), value);
            };
        }
    }

    // Invoke reads the arguments by index, so the caller must pass at least as many texts as the
    // stored arity; FindMethod selects by that number.
    template <auto Pointer>
    void Method(std::string_view name, bool isSceneAction) {
        constexpr std::size_t kArity = std::tuple_size_v<std::remove_pointer_t<decltype(ParametersOf(Pointer))>>;
        const auto invoke = [](void* self, std::span<const std::string> arguments) {
            return Invoke<Pointer>(Self(self), arguments, std::make_index_sequence<kArity>());
        };
        _type.Methods.push_back({name, kArity, invoke, isSceneAction});
    }

private:
    static constexpr bool kIsComponent = std::derived_from<T, Component>;

    static T& Self(void* self) { return *static_cast<T*>(self); }

    template <auto Pointer, std::size_t... I>
    static Value Invoke(T& self, [[maybe_unused]] std::span<const std::string> arguments, std::index_sequence<I...>) {
        using Parameters = std::remove_pointer_t<decltype(ParametersOf(Pointer))>;
        // All arguments are parsed before the method is entered, so one that doesn't convert
        // throws without any effect on the object. For (int, const std::string&), the texts "3"
        // and "x" become 3 and "x".
        const auto call = [&]() -> decltype(auto) {
            return (self.*Pointer)(ParseOrThrow<std::tuple_element_t<I, Parameters>>(arguments[I])...);
        };
        // A void method yields an empty Value, as there is no result to convert.
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return {};
        } else {
            return ResultToValue(call());
        }
    }

    TypeInfo _type;
};

}  // namespace narvelle::reflect

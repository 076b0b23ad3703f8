#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/Resources.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/SceneObject.h"

namespace narvelle {

struct Element;

/// Makes one copy of a template: builds its objects, fills their components' fields, and then brings them to life.
class TemplateBinder {
public:
    /// A method that an event's attribute names.
    struct Handler {
        Component* Target = nullptr;
        Found<MethodInfo> Method;
        std::vector<std::string> Arguments;  ///< those written in the attribute

        void Call(const std::vector<std::string>& eventArguments) const;
    };

    explicit TemplateBinder(AssetSource* source) : _source(source) {}
    /// Deletes the objects of a copy that was not finished.
    ~TemplateBinder();

    /// Returns the (first) root object.
    SceneObject* Build(const Element& root, SceneObject* parent);
    void Finish();

    // For the component that is being bound. Each throws when it finds nothing.

    template <class T>
    T* Resolve(std::string_view path) const {
        SceneObject& object = ResolveObject(path);
        if constexpr (std::same_as<T, SceneObject>) {
            return &object;
        } else {
            T* component = object.GetComponent<T>();
            if (!component) ThrowMissing(path, typeid(T));
            return component;
        }
    }

    /// "none" stands for no asset, and so does one that the source refused.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) const {
        if (name == "none") return nullptr;
        auto asset = _source ? _source->Load<T>(name) : nullptr;
        // One that the source holds but refused, which it logged, stands for none, so that the rest of the template
        // still holds.
        if (!asset && _source && _source->IsRefused<T>(name)) return nullptr;
        if (!asset) asset = Resources::Get<T>(Service<Resources>().PathOfSprite(name).value_or(std::string(name)));
        if (!asset) ThrowMissing(name, typeid(T));
        return asset;
    }

    Handler ResolveHandler(std::string_view text, std::size_t eventArity) const;

private:
    /// A component and the elements that configure it.
    struct Pending {
        Component* Target;
        std::vector<const Element*> Elements;
    };

    void BuildObject(const Element& element, SceneObject* parent, bool isRoot);
    void AddComponent(const Element& element, SceneObject& object);
    void Bind(const Pending& pending);
    void Create(SceneObject& object);
    SceneObject* FindObject(std::string_view path) const;
    SceneObject& ResolveObject(std::string_view path) const;
    [[noreturn]] static void ThrowMissing(std::string_view name, const std::type_info& type);

    AssetSource* _source;
    SceneObject* _parent = nullptr;
    SceneObject* _current = nullptr;
    std::vector<SceneObject*> _roots;
    std::vector<Pending> _pending;
    bool _finished = false;
};

}  // namespace narvelle

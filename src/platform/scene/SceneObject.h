#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace narvelle {

/// A named rectangle in the scene's tree, with components. Its parent owns it; others hold a `Handle`.
///
/// The two anchors are fractions of the parent's rectangle. The size is the span between them plus the size delta, and
/// the anchored position is the pivot's offset from its place in that span. World units are the canvas's, from its
/// centre; y points up. Later siblings are drawn over earlier ones.
class SceneObject : public Owner {
public:
    /// A new, active, empty object; without a parent, at the top of the current scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    /// Takes effect at the end of the frame.
    void Destroy();
    /// Lets a top-level object outlive scene loads.
    void KeepAcrossScenes() { _persistent = true; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string ToString() const { return _name; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool ActiveSelf() const { return _activeSelf; }
    /// Whether it and all its ancestors are active.
    bool ActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);

    /// A top-level object's parent is the scene's root.
    SceneObject* Parent() const { return _parent; }
    /// Makes it the parent's last child, with the same local layout.
    void SetParent(SceneObject* parent);
    void SetParentKeepingWorldPosition(SceneObject* parent);
    const std::vector<SceneObject*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The nearest descendant of that name, active or not. "a/b" looks for b below a.
    SceneObject* Find(std::string_view path) const;
    /// This object and all below it, parents before their children.
    std::vector<SceneObject*> Subtree();

    /// `prepare` is handed the component before its `OnCreate`.
    template <class T>
    T* AddComponent(const std::function<void(T*)>& prepare = nullptr) {
        T* component = Attach<T>();
        if (prepare) prepare(component);
        CreateComponent(*component);
        RefreshActive();
        return component;
    }
    /// The first component that is a T, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }
    /// These three look at the object itself first, and at inactive objects too.
    template <class T>
    T* GetComponentInChildren() const {
        T* component = GetComponent<T>();
        for (auto child = _children.begin(); !component && child != _children.end(); ++child) {
            component = (*child)->GetComponentInChildren<T>();
        }
        return component;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() {
        std::vector<T*> components;
        for (SceneObject* object : Subtree()) {
            if (T* component = object->GetComponent<T>()) components.push_back(component);
        }
        return components;
    }
    template <class T>
    T* GetComponentInParent() const {
        T* component = GetComponent<T>();
        return component || !_parent ? component : _parent->GetComponentInParent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Adds a component without raising `OnCreate`, for a template that is still being bound.
    template <class T>
    T* Attach() {
        constexpr bool kIgnoresFrames = requires {
            { &T::OnFixedStep } -> std::same_as<void (Component::*)()>;
            { &T::OnFrame } -> std::same_as<void (Component::*)()>;
            { &T::OnLateFrame } -> std::same_as<void (Component::*)()>;
        };
        T* component = new T();
        Adopt(std::unique_ptr<Component>(component), !kIgnoresFrames);
        return component;
    }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// Anchors it to the whole of its parent, with that much room on each side.
    void Stretch(Edges margins = {});
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    /// Degrees, counter-clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);

    /// The pivot's offset from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 WorldPosition() const { return WorldTransform().Origin; }
    void SetWorldPosition(Vec2 position);
    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-(_size * _pivot), _size}; }
    Transform LocalTransform() const { return Transform::Make(LocalPosition(), _rotation, _scale); }
    Transform WorldTransform() const;
    bool ContainsWorldPoint(Vec2 point) const;

private:
    friend class Scene;
    friend class TemplateBinder;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    ~SceneObject() override;

    bool CanRunRoutines() const override { return _activeInScene; }
    void Adopt(std::unique_ptr<Component> component, bool wantsFrames);
    void CreateComponent(Component& component);
    void Detach();
    void RefreshActive();
    void UpdateActiveFlags();
    void RaiseShowOrHide();
    void RefreshSize();
    void RaiseChildrenChanged();
    void MarkChanged() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;

    std::string _name;
    std::string _tag;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;  ///< owned
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInScene = true;
    bool _persistent = false;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100, 100};
    Vec2 _size{100, 100};
    Vec2 _scale{1, 1};
    float _rotation = 0;
};

/// A parameter that takes an object or any of its components, as a pointer or a handle.
class ObjectArg {
public:
    ObjectArg(SceneObject* object) : _object(object) {}
    ObjectArg(const Component* component) : _object(component ? component->Object() : nullptr) {}
    template <class T>
    ObjectArg(const Handle<T>& handle) : ObjectArg(handle.Get()) {}

    SceneObject* Get() const { return _object; }

private:
    SceneObject* _object;
};

}  // namespace narvelle

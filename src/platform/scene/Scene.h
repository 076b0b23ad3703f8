#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace narvelle {

/// The tree of all scene objects, and the loading of scenes from "Scenes/" in the resource folder.
class Scene {
public:
    static constexpr Vec2 kCanvasSize{1920, 1080};

    Scene();
    ~Scene();
    static Scene& Current();

    /// The parent of all top-level objects; it has the canvas's size.
    static SceneObject* Root() { return Current()._root; }
    /// The name of the scene last loaded.
    static const std::string& Name() { return Current()._name; }
    /// The active object of that name that is nearest to the top, or null.
    static SceneObject* Find(std::string_view name);
    /// Every object of that name, inactive ones too.
    static std::vector<SceneObject*> FindAll(std::string_view name);

    /// At the end of the next frame, destroys every top-level object that is not kept and makes the named scene's. A
    /// scene that can't be loaded is logged and leaves the current one; a later request replaces an earlier one.
    static void LoadAsync(std::string name);
    static bool IsLoading() { return Current()._requested.has_value(); }
    /// Raised with the scene's name after its components' `OnCreate` and `OnShow`.
    Event<const std::string&> OnSceneLoaded;

    /// Says that the picture has to be drawn again.
    static void MarkChanged() { Current()._changed = true; }
    /// Whether anything was marked since the last call.
    bool TakeChanged() { return std::exchange(_changed, false); }

private:
    friend class Application;
    friend class SceneObject;

    void QueueBegin(Component* component) { _toBegin.push_back(component); }
    void DestroyAtEndOfFrame(SceneObject* object) { _toDestroy.push_back(object); }
    void RunBegins();
    /// Calls one of the per-frame handlers on every active component that has one.
    void Run(void (Component::*handler)());
    /// Calls the function with every active component.
    void Broadcast(const std::function<void(Component&)>& call);
    void RunDestroys();
    void RunLoad();
    void DestroyTopLevel(bool keptOnesToo);

    SceneObject* _root;
    std::string _name;
    std::optional<std::string> _requested;
    std::int64_t _requestedInFrame = 0;
    bool _changed = true;
    std::vector<Handle<Component>> _toBegin;
    std::vector<Handle<Component>> _updated;
    std::vector<Handle<SceneObject>> _toDestroy;
};

}  // namespace narvelle

/*
 * Carries components and objects through their life by way of queues that `Application::Step`
 * works off. A component that is shown waits in `_toBegin`, and `RunBegins` moves it to `_updated`
 * if it wants frames. Destroyed objects wait in `_toDestroy`, so pointers to them hold until
 * `RunDestroys`. The queues hold handles, which are checked for null before use.
 */
#include "platform/scene/Scene.h"

#include "platform/base/Context.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/bundles/Resources.h"
#include "platform/scene/Template.h"

namespace narvelle {

// Made directly, because `SceneObject::Create` would ask for the current scene's root, which
// doesn't exist yet.
Scene::Scene() : _root(new SceneObject("")) { _root->SetSize(kCanvasSize); }

Scene::~Scene() { delete _root; }

Scene& Scene::Current() { return Service<Scene>(); }

SceneObject* Scene::Find(std::string_view name) {
    for (SceneObject* object : FindAll(name)) {
        if (object->ActiveInScene()) return object;
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindAll(std::string_view name) {
    std::vector<SceneObject*> objects = Root()->Subtree();
    std::erase_if(objects, [&](const SceneObject* object) { return object->Name() != name; });
    return objects;
}

void Scene::LoadAsync(std::string name) {
    Current()._requested = std::move(name);
    Current()._requestedInFrame = Time::FrameCount();
}

void Scene::RunBegins() {
    // By index, because one component's OnBegin may show further ones.
    for (std::size_t i = 0; i < _toBegin.size(); ++i) {
        Component* component = _toBegin[i];
        // Skips what is gone, was hidden again before it could begin, or was queued twice. A
        // hidden one is queued anew when it is next shown.
        if (!component || !component->_shown || component->_begun) continue;
        component->_begun = true;
        if (component->_wantsFrames) _updated.push_back(component);
        RunLogged([&] { component->OnBegin(); });
    }
    _toBegin.clear();
}

void Scene::Run(void (Component::*handler)()) {
    // `_updated` grows only in here, so handlers that show further components don't disturb the
    // loop below.
    RunBegins();
    for (Component* component : _updated) {
        if (component && component->_shown) RunLogged([&] { (component->*handler)(); });
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    for (SceneObject* object : _root->Subtree()) {
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            if (Component& component = *object->_components[i]; component._shown) RunLogged([&] { call(component); });
        }
    }
}

void Scene::RunDestroys() {
    if (_toDestroy.empty()) return;
    // By index, because a handler may destroy further objects; they join the queue and go in this
    // same pass.
    for (std::size_t i = 0; i < _toDestroy.size(); ++i) {
        SceneObject* doomed = _toDestroy[i];
        // Already deleted, along with its parent or by an earlier entry.
        if (!doomed) continue;
        // Stops the routines and raises `OnHide` ahead of `OnRemoved`.
        doomed->SetActive(false);
        for (SceneObject* object : doomed->Subtree()) {
            for (std::size_t k = 0; k < object->_components.size(); ++k) {
                Component& component = *object->_components[k];
                if (std::exchange(component._created, false)) RunLogged([&] { component.OnRemoved(); });
            }
        }
        doomed->Detach();
        delete doomed;
    }
    _toDestroy.clear();
    std::erase_if(_updated, [](const Handle<Component>& component) { return !component; });
}

void Scene::DestroyTopLevel(bool keptOnesToo) {
    // `Destroy` only queues, so the list of children holds still during the loop.
    for (SceneObject* object : _root->_children) {
        if (!object->_persistent) object->Destroy();
    }
    // The kept ones go last and the oldest of them at the very end, since the others may still call on them.
    for (auto object = _root->_children.rbegin(); keptOnesToo && object != _root->_children.rend(); ++object) {
        (*object)->Destroy();
    }
    RunDestroys();
}

void Scene::RunLoad() {
    // A request made in frame 7 is passed over while the count is 7 and served once it has moved
    // on.
    if (!_requested || Time::FrameCount() == _requestedInFrame) return;
    // Cleared first, so that a request made while the new scene is being set up isn't lost.
    const std::string name = *std::exchange(_requested, std::nullopt);
    // Fetched before anything is destroyed, so a failure leaves the current scene whole.
    const TemplatePtr scene = Resources::Get<Template>("Scenes/" + name);
    if (!scene) {
        Log::Error("The scene '{}' can't be loaded", name);
        return;
    }
    DestroyTopLevel(false);
    _name = name;
    RunLogged([&] { scene->Instantiate(); });
    OnSceneLoaded.Raise(name);
}

}  // namespace narvelle

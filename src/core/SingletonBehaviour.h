#pragma once

#include "platform/base/Context.h"
#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"

namespace narvelle {
namespace singleton {

/// Logs when it is.
bool IsApplicationQuit();
/// A new object at the top of the scene, named after the type.
SceneObject* MakeObject(const std::type_info& type, bool persistent);
/// Copies the template "Prefabs/" + the type's name; `adopt` sees the copy before any `OnCreate`.
void CopyPrefab(const std::type_info& type, const std::function<void(SceneObject*)>& adopt);

template <class T>
struct Slot {
    Handle<T> Instance;
};

/// `make` fills the handle before the component's `OnCreate`, which may therefore ask for the instance itself.
template <class T, class Make>
T* InstanceOf(Make make) {
    if (IsApplicationQuit()) return nullptr;
    Handle<T>& instance = Service<Slot<T>>().Instance;
    if (!instance) make(instance);
    return instance;
}

template <class T>
T* ComponentInstance(bool persistent) {
    return InstanceOf<T>([persistent](Handle<T>& instance) {
        MakeObject(typeid(T), persistent)->AddComponent<T>([&](T* component) { instance = component; });
    });
}

}  // namespace singleton

/// A component on an object of its own, made on first use and again after its scene has gone. Like the two below,
/// `Instance` is null once the application is quitting.
template <class T>
class SingletonBehaviour : public Component {
public:
    static T* Instance() { return singleton::ComponentInstance<T>(false); }
};

/// A component on an object of its own that is kept across scene loads.
template <class T>
class PersistentSingletonBehaviour : public Component {
public:
    static T* Instance() { return singleton::ComponentInstance<T>(true); }
};

/// The root component of a copy of the template "Prefabs/" + T's name, kept across scene loads.
template <class T>
class SingletonPrefab : public Component {
public:
    static T* Instance() {
        return singleton::InstanceOf<T>([](Handle<T>& instance) {
            singleton::CopyPrefab(typeid(T), [&](SceneObject* copy) { instance = copy->GetComponent<T>(); });
        });
    }
};

}  // namespace narvelle

/*
 * Does the type-independent work behind the singleton templates. The quit check comes first; after
 * that an object is made or a template copied, and the caller's callback stores the handle while
 * the component is being set up.
 */
#include "core/SingletonBehaviour.h"

#include "core/CDebug.h"
#include "platform/bundles/Resources.h"
#include "platform/scene/Application.h"
#include "platform/scene/Template.h"

namespace narvelle::singleton {

bool IsApplicationQuit() {
    if (Application::IsQuitting()) CDebug::Log("nuro app quit");
    return Application::IsQuitting();
}

SceneObject* MakeObject(const std::type_info& type, bool persistent) {
    SceneObject* object = SceneObject::Create(TypeName(type));
    if (persistent) object->KeepAcrossScenes();
    return object;
}

void CopyPrefab(const std::type_info& type, const std::function<void(SceneObject*)>& adopt) {
    const auto prefab = Resources::Get<Template>("Prefabs/" + TypeName(type));
    // The throw comes before `adopt`, so the handle stays empty and the next request tries again.
    if (!prefab) throw std::logic_error("This Singleton need prefab provided in Resources/Prefabs folder");
    CDebug::Log("SingletonPrefab create instance {}", TypeName(type));
    prefab->Instantiate(nullptr, [&](SceneObject* copy) {
        copy->KeepAcrossScenes();
        adopt(copy);
    });
}

}  // namespace narvelle::singleton

/*
 * Passes the active state through to the owning object; `ActiveInScene` alone also answers, with
 * false, before there is one.
 */
#include "platform/scene/Component.h"

#include "platform/scene/SceneObject.h"

namespace narvelle {

void Component::SetActive(bool active) { _object->SetActive(active); }
bool Component::ActiveSelf() const { return _object->ActiveSelf(); }
bool Component::ActiveInScene() const { return _object && _object->ActiveInScene(); }

}  // namespace narvelle

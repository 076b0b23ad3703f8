/*
 * Lists a picture's findable objects as JSON, using the same background test as HiddenObject.
 */
#include "minigames/hidden_object/HiddenObjectContainer.h"

#include "core/CDebug.h"
#include "core/Util.h"
#include "minigames/hidden_object/HiddenObject.h"
#include "platform/base/Strings.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

void HiddenObjectContainer::checkChild() {
    CDebug::Log("check child {}", Object()->Children().size());
    std::vector<std::string> names;
    for (const SceneObject* child : Object()->Children()) {
        if (!HiddenObject::IsBackground(child)) names.push_back(Format("\"{}\"", child->Name()));
    }
    CDebug::Log("Create Hidden Object Container file {}", Object()->Name());
    // Children "Lamp", "B-wall" and "Key" give {"name": ["Lamp", "Key"]}. The names go in
    // unescaped, so they must hold no quotes or backslashes.
    Util::WriteFile(Util::GetPersistentDataPathByPlatform(), Object()->Name() + ".txt",
                    "{\"name\": [" + Strings::Join(names, ", ") + "]}");
}

REFLECT(HiddenObjectContainer) { METHODS(checkChild); }

}  // namespace narvelle

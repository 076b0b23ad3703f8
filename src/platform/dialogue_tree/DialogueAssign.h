#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace narvelle {

/// Names the script that `DialogueTree::BeginDialogue` plays.
class DialogueAssign : public Component {
public:
    void AssignNew(std::string scriptName) { _scriptName = std::move(scriptName); }
    const std::string& ScriptName() const { return _scriptName; }

private:
    std::string _scriptName;
};

}  // namespace narvelle

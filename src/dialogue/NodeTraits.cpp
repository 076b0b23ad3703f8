/*
 * Reads a dialogue node's type, action and option numbers out of its text data.
 */
#include "dialogue/NodeTraits.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace narvelle {

DialogueType GetDialogueType(const DialogueNode& node) {
    const std::string* type = node.Variable("type");
    return type ? Parse<DialogueType>(*type).value_or(DialogueType::normal) : DialogueType::normal;
}

bool IsOptionType(DialogueType type) {
    // A range test, so the enum must keep the option types together.
    return type >= DialogueType::optionText && type <= DialogueType::optionTextImage;
}

bool HasAction(const DialogueNode& node, DialogueActionType action) {
    const std::string* name = node.Variable("action");
    return name && *name == ToText(action);
}

// For "3-12" the circle key is 3 and the choice number 12. A comment without an entry makes at()
// throw.
int CircleKey(const DialogueNode& node, int comment) {
    return Parse<int>(Strings::Cut(node.extraData.at(comment), "-").first).value_or(0);
}

int ChoiceNumber(const DialogueNode& node, int comment) {
    return Parse<int>(Strings::Cut(node.extraData.at(comment), "-").second).value_or(0);
}

}  // namespace narvelle

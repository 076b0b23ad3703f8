#pragma once

#include "platform/base/Enum.h"
#include "platform/dialogue_tree/DialogueNode.h"

namespace narvelle {

/// How a node shows. In the option types comment 0 is the prompt and the other comments are the options.
enum class DialogueType { none, normal, thinkingBox, optionText, optionTextNext, optionImage, optionTextImage };
BOOST_DESCRIBE_ENUM(DialogueType, none, normal, thinkingBox, optionText, optionTextNext, optionImage, optionTextImage)

/// A question that names the chapter's narrator, or one that this name answers.
enum class DialogueActionType { narratorOption, narratorCheck };
BOOST_DESCRIBE_ENUM(DialogueActionType, narratorOption, narratorCheck)

/// The tag of a node that no character speaks.
inline constexpr std::string_view kNarratorTag = "Narrative";

DialogueType GetDialogueType(const DialogueNode& node);
bool IsOptionType(DialogueType type);
bool HasAction(const DialogueNode& node, DialogueActionType action);
inline bool IsNarration(const DialogueNode& node) { return node.tag == kNarratorTag; }

/// A comment's extra data is "circle key-choice number"; what is missing or no number reads as 0.
int CircleKey(const DialogueNode& node, int comment);
int ChoiceNumber(const DialogueNode& node, int comment);

}  // namespace narvelle

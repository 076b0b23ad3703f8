/*
 * Writes a script tree as one flat JSON object. Nested lists are spread over numbered keys, with a
 * count written before each list's entries. The numbers in the keys are positions in the lists,
 * whereas Start, Id and Next hold node ids, so the two must not be mixed up.
 */
#include "pack/script/ScriptTree.h"

#include "platform/base/Json.h"

namespace narvelle::pack {
namespace {

template <class T>
void Put(JsonWriter& json, std::string_view key, const T& value) {
    json.Key(key);
    Json::Write(json, value);
}

void PutUnlessEmpty(JsonWriter& json, std::string_view key, const std::string& text) {
    if (!text.empty()) Put(json, key, text);
}

void PutDialogue(JsonWriter& json, std::size_t k, const ScriptTree::Dialogue& node) {
    Put(json, Format("pd_ID_{}", k), node.Id);
    Put(json, Format("pd_pTag_{}", k), node.Tag);
    // The prompt is the first comment, so a plain line has one and a question with two options has
    // three.
    Put(json, Format("pd_isPlayer_{}", k), node.Comments.size() > 1);
    PutUnlessEmpty(json, Format("pd_sprite_{}", k), node.Sprite);

    Put(json, Format("pd_comSize_{}", k), node.Comments.size());
    for (std::size_t l = 0; const ScriptTree::Comment& comment : node.Comments) {
        // The first comment of the dialogue at position 3 gets keys such as "pd_3_com_0_text"; l
        // moves on here, once for each comment.
        const std::string prefix = Format("pd_{}_com_{}_", k, l++);
        Put(json, prefix + "text", comment.Text);
        Put(json, prefix + "extraData", Format("{}-{}", comment.Circle, comment.ChoiceNumber));
        Put(json, prefix + "next", comment.Next);
        PutUnlessEmpty(json, prefix + "sprite", comment.Sprite);
        PutUnlessEmpty(json, prefix + "audio", comment.Audio);
    }

    Put(json, Format("pd_vars{}", k), node.Variables.size());
    for (std::size_t m = 0; const auto& [name, value] : node.Variables) {
        Put(json, Format("pd_varKey_{}_{}", k, m), name);
        // Both keys need the same m, so it moves on only with the second.
        Put(json, Format("pd_var_{}_{}", k, m++), value);
    }
}

void PutAction(JsonWriter& json, std::size_t i, const ScriptTree::Action& action) {
    const auto key = [&](std::string_view name) { return Format("ac_{}_{}", name, i); };
    Put(json, key("ID"), action.Id);
    Put(json, key("goName"), action.Object);
    Put(json, key("meth"), action.Method);
    // A parameter that was never set matches neither type, and is written as "none" without a
    // value key.
    if (const auto* number = std::get_if<int>(&action.Parameter)) {
        Put(json, key("paramType"), "int");
        Put(json, key("pInt"), *number);
    } else if (const auto* text = std::get_if<std::string>(&action.Parameter)) {
        Put(json, key("paramType"), "string");
        Put(json, key("pString"), *text);
    } else {
        Put(json, key("paramType"), "none");
    }
    Put(json, key("pause"), action.Pauses);
    Put(json, key("next"), action.Next);
}

}  // namespace

std::string ToJson(const ScriptTree& tree) {
    JsonWriter json;
    json.BeginObject();
    Put(json, "startPoint", tree.Start);
    Put(json, "playerDiags", tree.Dialogues.size());
    for (std::size_t k = 0; k < tree.Dialogues.size(); ++k) PutDialogue(json, k, tree.Dialogues[k]);
    Put(json, "actionNodes", tree.Actions.size());
    for (std::size_t i = 0; i < tree.Actions.size(); ++i) PutAction(json, i, tree.Actions[i]);
    json.EndObject();
    return json.Text();
}

}  // namespace narvelle::pack

/*
 * Turns the flat JSON of a dialogue into indexed nodes and actions. Keys looks up the numbered
 * keys and limits the counts, ReadNode and ReadAction build one entry each, and Read stores them
 * before checking every link. A script whose constructor returns therefore has no link to an
 * unknown id, which lets DialogueTree follow links without checking each one again.
 */
#include "platform/dialogue_tree/DialogueScript.h"

#include "platform/base/Json.h"

namespace narvelle {
namespace {

/// The script's keys, indexed.
class Keys {
public:
    // Of keys that occur twice, the first is kept. The budget starts as the number of distinct
    // keys.
    explicit Keys(std::string_view json) : _document(json) {
        const JsonValue root = _document.Root();
        for (std::size_t i = 0; i < root.MemberCount(); ++i) _values.emplace(root.MemberName(i), root.Member(i));
        _budget = _values.size();
    }

    /// Without a fallback the key is required.
    template <class T>
    T Get(const std::string& key, std::optional<T> fallback = std::nullopt) const {
        // A fallback covers a missing key only. One that is present with the wrong type still
        // throws.
        const auto found = _values.find(key);
        if (found == _values.end() && !fallback) throw JsonError(Format("{} is missing", key));
        T value = fallback.value_or(T());
        try {
            if (found != _values.end()) Json::Read(found->second, value);
        } catch (const JsonError& error) {
            Json::RethrowWithin(key, error);
        }
        return value;
    }

    std::string Text(const std::string& key) const { return Get<std::string>(key, ""); }
    // "Faces/anna.png" becomes "anna", and a missing key becomes an empty name.
    std::string AssetName(const std::string& key) const { return Path(Text(key)).stem().string(); }
    int Link(const std::string& key) const {
        // A missing link and any number below -1 both become kEnd.
        return std::max(Get<int>(key, DialogueScript::kEnd), DialogueScript::kEnd);
    }

    /// Everything counted has a key of its own, which bounds what a damaged count can ask for.
    int Count(const std::string& key, std::optional<int> fallback = std::nullopt) {
        const int count = Get<int>(key, fallback);
        // Counts share one budget. With 10 keys, a count of 3 leaves 7, so a following count of 8
        // throws before anything is read for it.
        if (count < 0 || static_cast<std::size_t>(count) > _budget) throw JsonError(Format("{} is out of range", key));
        _budget -= count;
        return count;
    }

private:
    // Declared before _values, whose entries come from it, so that it is destroyed after them.
    JsonDocument _document;
    std::unordered_map<std::string_view, JsonValue> _values;
    std::size_t _budget;
};

// `k` is the position in the file, not the node's id. For k = 2 the id is under "pd_ID_2" and the
// first comment's text under "pd_2_com_0_text".
DialogueScript::Node ReadNode(Keys& keys, int k) {
    DialogueScript::Node node{.Id = keys.Get<int>(Format("pd_ID_{}", k)),
                              .Tag = keys.Text(Format("pd_pTag_{}", k)),
                              .Sprite = keys.AssetName(Format("pd_sprite_{}", k)),
                              .IsChoice = keys.Get<bool>(Format("pd_isPlayer_{}", k), false)};
    for (int l = 0, count = keys.Count(Format("pd_comSize_{}", k)); l < count; ++l) {
        const std::string prefix = Format("pd_{}_com_{}_", k, l);
        node.Comments.push_back({keys.Text(prefix + "text"), keys.Text(prefix + "extraData"),
                                 keys.AssetName(prefix + "sprite"), keys.AssetName(prefix + "audio"),
                                 keys.Link(prefix + "next")});
    }
    // DialogueTree takes the last comment's index as size minus one, so an empty list would give
    // it -1.
    if (node.Comments.empty()) throw JsonError(Format("node {} has no comment", node.Id));
    for (int m = 0, count = keys.Count(Format("pd_vars{}", k), 0); m < count; ++m) {
        node.Variables.emplace(keys.Text(Format("pd_varKey_{}_{}", k, m)), keys.Text(Format("pd_var_{}_{}", k, m)));
    }
    return node;
}

DialogueScript::ActionNode ReadAction(const Keys& keys, int i) {
    static const std::map<std::string, std::string_view> kParameterKeys = {
        {"bool", "ac_pBool_{}"}, {"int", "ac_pInt_{}"}, {"float", "ac_pFloat_{}"}, {"string", "ac_pString_{}"}};
    DialogueScript::ActionNode action{.Id = keys.Get<int>(Format("ac_ID_{}", i)),
                                      .ObjectName = keys.Text(Format("ac_goName_{}", i)),
                                      .Method = keys.Text(Format("ac_meth_{}", i)),
                                      .Pauses = keys.Get<bool>(Format("ac_pause_{}", i), false),
                                      .Next = keys.Link(Format("ac_next_{}", i))};
    // The type picks the key of the value: "int" for action 1 reads "ac_pInt_1". An unknown or
    // missing type leaves the list empty, and the method is then looked up as one without
    // parameters.
    if (const auto key = kParameterKeys.find(keys.Text(Format("ac_paramType_{}", i))); key != kParameterKeys.end()) {
        action.Arguments.push_back(keys.Text(Format(key->second, i)));
    }
    return action;
}

}  // namespace

DialogueScript::DialogueScript(const TextAsset& asset) : _name(asset.Name()) {
    try {
        Read(asset.Text());
    } catch (const JsonError& error) {
        // JsonError is turned into FileError here, the type that DialogueTree::BeginDialogue
        // catches.
        throw FileError(Format("The script {} is malformed: {}", _name, error.what()));
    }
}

void DialogueScript::Read(std::string_view json) {
    Keys keys(json);
    for (int k = 0, count = keys.Count("playerDiags"); k < count; ++k) {
        // The index holds positions rather than pointers, since the vector moves its nodes as it
        // grows. If an id occurs twice, a lookup finds the first.
        _nodeIndex.emplace(_nodes.emplace_back(ReadNode(keys, k)).Id, k);
    }
    for (int i = 0, count = keys.Count("actionNodes", 0); i < count; ++i) {
        _actionIndex.emplace(_actions.emplace_back(ReadAction(keys, i)).Id, i);
    }
    _startId = keys.Get<int>("startPoint");

    // Links are checked after everything is read, because a node may lead to one that comes later
    // in the file.
    CheckLink(_startId);
    for (const ActionNode& action : _actions) CheckLink(action.Next);
    for (const Node& node : _nodes) {
        for (const Comment& comment : node.Comments) CheckLink(comment.Next);
    }
}

void DialogueScript::CheckLink(int id) const {
    // Nodes and actions share one range of ids, so a link doesn't say which kind it leads to.
    if (id != kEnd && !FindNode(id) && !FindAction(id)) throw JsonError(Format("there is no node {}", id));
}

const DialogueScript::Node* DialogueScript::FindNode(int id) const {
    const auto found = _nodeIndex.find(id);
    return found == _nodeIndex.end() ? nullptr : &_nodes[found->second];
}

const DialogueScript::ActionNode* DialogueScript::FindAction(int id) const {
    const auto found = _actionIndex.find(id);
    return found == _actionIndex.end() ? nullptr : &_actions[found->second];
}

}  // namespace narvelle

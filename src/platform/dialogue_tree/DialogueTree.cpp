/*
 * Plays a script step by step and reports through events. BeginDialogue, Next and SetNode choose a
 * place, an id with a line, and hand it to MoveTo, whose loop passes it to Enter. Enter announces
 * a node, performs an action or raises OnEnd. Following works out the successor from _currentId
 * and the commentIndex of the current _node, which the game may change before it calls Next.
 */
#include "platform/dialogue_tree/DialogueTree.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/bundles/Resources.h"
#include "platform/dialogue_tree/DialogueAssign.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Scene.h"

namespace narvelle {
namespace {

// Bounds both a walk through actions and the look ahead in GetNext, as scripts may contain loops.
constexpr int kStepLimit = 1000;

// Ignores case and passes over null entries. An empty name finds nothing.
template <class T>
std::shared_ptr<T> FindAsset(const std::vector<std::shared_ptr<T>>& database, const std::string& name) {
    for (const auto& asset : database) {
        if (asset && !name.empty() && Strings::EqualsIgnoreCase(asset->Name(), name)) return asset;
    }
    return nullptr;
}

/// Calls the method on every object of the node's name. False when no call went through.
bool Perform(const DialogueScript::ActionNode& action) {
    // Matches are gathered before the first call, so that an action that changes the scene doesn't
    // disturb the search.
    std::vector<Found<MethodInfo>> methods;
    for (const SceneObject* object : Scene::FindAll(action.ObjectName)) {
        for (const auto& component : object->Components()) {
            const auto method = FindMethod(ObjectOf(*component), action.Method, action.Arguments.size());
            // Scripts can reach only methods marked as scene actions, not everything that
            // reflection knows.
            if (method && method.Member->IsSceneAction) methods.push_back(method);
        }
    }
    if (methods.empty()) Log::Error("No object '{}' has the scene action '{}'", action.ObjectName, action.Method);

    bool performed = false;
    for (const auto& method : methods) {
        performed |= RunLogged([&] { method.Member->Invoke(method.Self, action.Arguments); });
    }
    return performed;
}

}  // namespace

void DialogueTree::BeginDialogue(const DialogueAssign& assignment) {
    EndDialogue();
    const std::string& name = assignment.ScriptName();
    // Parsed scripts are kept by name. A failed load leaves the entry null, so the next attempt
    // loads again.
    auto& script = _scripts[name];
    if (!script) {
        const TextAssetPtr text = ScriptSource ? ScriptSource(name) : Resources::Get<TextAsset>("Dialogues/" + name);
        if (!text) return Fail(Format("The script {} is missing", name));
        try {
            script = std::make_shared<DialogueScript>(*text);
        } catch (const FileError& error) {
            return Fail(error.what());
        }
    }
    _script = script;
    MoveTo({_script->StartId()});
}

void DialogueTree::Next() {
    if (const auto place = Following()) MoveTo(*place);
}

void DialogueTree::SetNode(int id) {
    if (IsActive()) MoveTo({id});
}

DialogueNodePtr DialogueTree::GetNext() const {
    auto place = Following();
    for (int steps = 0; place && steps < kStepLimit; ++steps) {
        if (const auto* node = _script->FindNode(place->Id)) return Visit(*node, place->Line);
        const auto* action = _script->FindAction(place->Id);
        place = action ? std::optional(Place{action->Next}) : std::nullopt;
    }
    return nullptr;
}

void DialogueTree::EndDialogue() {
    _script.reset();
    _node.reset();
    _destination.reset();
    _currentId = DialogueScript::kEnd;
    _actionsInARow = 0;
}

std::optional<DialogueTree::Place> DialogueTree::Following() const {
    if (!IsActive() || _currentId == DialogueScript::kEnd) return std::nullopt;
    const auto* node = _script->FindNode(_currentId);
    // An action that pauses stays the current id, so Next continues from its link.
    if (!node) return Place{_script->FindAction(_currentId)->Next};
    const int last = static_cast<int>(node->Comments.size()) - 1;
    // The game can write any number into commentIndex. With three options, 7 is taken as option 2.
    const int line = std::clamp(_node->commentIndex, 0, last);
    // A choice follows the chosen option's link. Successive lines advance one by one, and the last
    // line's link leads on.
    return node->IsChoice || line == last ? Place{node->Comments[line].Next} : Place{node->Id, line + 1};
}

void DialogueTree::MoveTo(Place place) {
    _destination = place;
    // A handler may call Next from inside Enter. That call just leaves its destination for the
    // loop already running, which avoids recursion, and the latest destination wins.
    if (std::exchange(_walking, true)) return;
    for (int steps = 0; _destination; ++steps) {
        // Pausing actions can go round in circles too, one frame after another.
        if (std::max(steps, _actionsInARow) > kStepLimit) {
            Fail(Format("The script {} goes round in circles", _script->Name()));
        } else {
            // Emptied before entering, so that whatever Enter or a handler sets is the next step.
            Enter(*std::exchange(_destination, std::nullopt));
        }
    }
    _walking = false;
}

void DialogueTree::Enter(Place place) {
    // The copy also keeps `node` and `action` valid for the rest of this call.
    const auto script = _script;  // a handler may end the dialogue
    _currentId = place.Id;
    if (place.Id == DialogueScript::kEnd) {
        // The node is the last one shown, or null if the script ended before any.
        OnEnd.Raise(_node);
    } else if (const auto* node = script->FindNode(place.Id)) {
        if (place.Line == 0) _node = Visit(*node, 0);
        _node->commentIndex = place.Line;
        _actionsInARow = 0;
        OnNodeChange.Raise(_node);
    } else if (const auto* action = script->FindAction(place.Id)) {
        ++_actionsInARow;
        // An action that could not be performed doesn't pause, since nothing might then call Next.
        const bool waits = Perform(*action) && action->Pauses;
        // Moves on unless the method already chose a destination, or ended the dialogue or began
        // another.
        if (!waits && !_destination && _script == script) _destination = Place{action->Next};
    } else {
        Fail(Format("The script {} has no node {}", script->Name(), place.Id));
    }
}

DialogueNodePtr DialogueTree::Visit(const DialogueScript::Node& node, int line) const {
    auto visit = std::make_shared<DialogueNode>();
    visit->nodeID = node.Id;
    visit->tag = node.Tag;
    visit->sprite = FindAsset(SpriteDatabase, node.Sprite);
    visit->extraVars = node.Variables;
    visit->commentIndex = line;
    for (const auto& comment : node.Comments) {
        visit->comments.push_back(comment.Text);
        visit->extraData.push_back(comment.ExtraData);
        visit->sprites.push_back(FindAsset(SpriteDatabase, comment.Sprite));
        visit->audios.push_back(FindAsset(AudioDatabase, comment.Audio));
    }
    return visit;
}

// The state is cleared before the event, so that a handler can begin another dialogue without
// having it wiped.
void DialogueTree::Fail(const std::string& message) {
    EndDialogue();
    Log::Error("{}", message);
    OnError.Raise(message);
}

}  // namespace narvelle

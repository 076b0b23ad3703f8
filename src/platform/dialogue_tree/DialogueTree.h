#pragma once

#include "platform/base/Event.h"
#include "platform/dialogue_tree/DialogueNode.h"
#include "platform/dialogue_tree/DialogueScript.h"

namespace narvelle {

class DialogueAssign;

/// Walks one dialogue script at a time, reached as `Service<DialogueTree>()`. A move asked for from inside one of its
/// events or a scene action takes place as soon as that returns.
class DialogueTree {
public:
    /// Gives the script of a name, or null. Unless it is set, scripts come from the resource folder "Dialogues".
    std::function<TextAssetPtr(const std::string& name)> ScriptSource;
    /// What the names in a script are looked up in, ignoring case.
    std::vector<SpritePtr> SpriteDatabase;
    std::vector<AudioClipPtr> AudioDatabase;

    Event<DialogueNodePtr> OnNodeChange;
    /// The script has run out; the argument is its last node, if it had one. It stays active until `EndDialogue`.
    Event<DialogueNodePtr> OnEnd;
    /// The script is missing or malformed, jumped to no node or went round in circles. The dialogue has been ended.
    Event<const std::string&> OnError;

    /// Forgets the scripts read so far.
    void ResetDiags() { _scripts.clear(); }
    void BeginDialogue(const DialogueAssign& assignment);
    /// To the next line, along the chosen option's link, or on from a pausing action. An action that no object has,
    /// or that throws, is logged and passed over.
    void Next();
    void SetNode(int id);
    /// The node that would follow, without moving and without running actions; null at the end.
    DialogueNodePtr GetNext() const;
    void EndDialogue();
    bool IsActive() const { return _script != nullptr; }

private:
    /// A place in the script: a node's id and, for a dialogue node, one of its lines.
    struct Place {
        int Id;
        int Line = 0;
    };

    std::optional<Place> Following() const;
    void MoveTo(Place place);
    void Enter(Place place);
    DialogueNodePtr Visit(const DialogueScript::Node& node, int line) const;
    void Fail(const std::string& message);

    std::map<std::string, std::shared_ptr<const DialogueScript>> _scripts;
    std::shared_ptr<const DialogueScript> _script;
    int _currentId = DialogueScript::kEnd;
    DialogueNodePtr _node;  ///< the dialogue node last reported
    std::optional<Place> _destination;
    bool _walking = false;
    int _actionsInARow = 0;
};

}  // namespace narvelle

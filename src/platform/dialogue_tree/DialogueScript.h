#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/bundles/TextAsset.h"

namespace narvelle {

/// A parsed and checked dialogue script: a flat JSON object that describes dialogue nodes and action nodes.
class DialogueScript {
public:
    /// The link that ends the script.
    static constexpr int kEnd = -1;

    struct Comment {
        std::string Text;
        std::string ExtraData;
        std::string Sprite;  ///< these two and a node's own picture are names without folder and extension
        std::string Audio;
        int Next = kEnd;
    };

    struct Node {
        int Id = 0;
        std::string Tag;
        std::string Sprite;
        /// Whether the comments are alternatives, each with its own link, rather than successive lines.
        bool IsChoice = false;
        std::vector<Comment> Comments;
        std::map<std::string, std::string, std::less<>> Variables;
    };

    struct ActionNode {
        int Id = 0;
        std::string ObjectName;
        std::string Method;
        std::vector<std::string> Arguments;  ///< none or one, as text
        bool Pauses = false;
        int Next = kEnd;
    };

    /// Throws a `FileError` that names the script when it is malformed or a link leads nowhere.
    explicit DialogueScript(const TextAsset& asset);

    const std::string& Name() const { return _name; }
    int StartId() const { return _startId; }
    /// Both in the order of their numbers in the file.
    const std::vector<Node>& Nodes() const { return _nodes; }
    const std::vector<ActionNode>& Actions() const { return _actions; }
    const Node* FindNode(int id) const;
    const ActionNode* FindAction(int id) const;

private:
    void Read(std::string_view json);
    void CheckLink(int id) const;

    std::string _name;
    int _startId = kEnd;
    std::vector<Node> _nodes;
    std::vector<ActionNode> _actions;
    std::unordered_map<int, std::size_t> _nodeIndex;
    std::unordered_map<int, std::size_t> _actionIndex;
};

}  // namespace narvelle

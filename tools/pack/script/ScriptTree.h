#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace narvelle::pack {

/// A script as the game's dialogue tree holds it: nodes that name one another by id.
struct ScriptTree {
    static constexpr int kEnd = -1;

    struct Comment {
        std::string Text;
        std::string Sprite;
        std::string Audio;
        int Circle = 1;
        int ChoiceNumber = 0;
        int Next = kEnd;
    };

    /// One line, or a prompt followed by its options.
    struct Dialogue {
        int Id = 0;
        std::string Tag;
        std::string Sprite;
        std::vector<Comment> Comments;
        std::map<std::string, std::string> Variables;
    };

    struct Action {
        int Id = 0;
        std::string Object;
        std::string Method;
        std::variant<std::monostate, int, std::string> Parameter;
        /// The method moves the dialogue on itself.
        bool Pauses = false;
        int Next = kEnd;
    };

    int Start = kEnd;
    std::vector<Dialogue> Dialogues;
    std::vector<Action> Actions;
};

std::string ToJson(const ScriptTree& tree);

}  // namespace narvelle::pack

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

namespace narvelle {

/// One visit to a node of a script. The four lists have an entry for each comment, and there is at least one.
struct DialogueNode {
    int nodeID = 0;
    std::string tag;  ///< the speaker
    std::vector<std::string> comments;
    std::vector<std::string> extraData;
    std::vector<SpritePtr> sprites;    ///< null where there is none
    std::vector<AudioClipPtr> audios;  ///< likewise
    SpritePtr sprite;
    std::map<std::string, std::string, std::less<>> extraVars;
    /// The comment on show or, once the game sets it, the option chosen.
    int commentIndex = 0;

    /// Null when the node has no such variable.
    const std::string* Variable(std::string_view name) const {
        const auto found = extraVars.find(name);
        return found == extraVars.end() ? nullptr : &found->second;
    }
};

using DialogueNodePtr = std::shared_ptr<DialogueNode>;

}  // namespace narvelle

#pragma once

#include <unordered_map>

#include "platform/render/Sprite.h"

namespace narvelle {

/// A folder of sprites that are loaded together.
class SpriteAtlas : public Asset {
public:
    SpriteAtlas(std::string name, const std::vector<SpritePtr>& sprites);
    static std::shared_ptr<SpriteAtlas> Read(AssetSource& source, const std::string& name);

    /// Ignores case; null when there is none.
    SpritePtr GetSprite(std::string_view name) const;

private:
    std::unordered_map<std::string, SpritePtr> _sprites;
};

using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

}  // namespace narvelle

/*
 * Finds a folder's sprites by name, using lower-case keys both when storing and when looking up.
 */
#include "platform/render/SpriteAtlas.h"

#include "platform/base/Strings.h"

namespace narvelle {

SpriteAtlas::SpriteAtlas(std::string name, const std::vector<SpritePtr>& sprites) : Asset(std::move(name)) {
    // If names differ only in case, the first sprite stays.
    for (const SpritePtr& sprite : sprites) _sprites.emplace(Strings::ToLower(sprite->Name()), sprite);
}

SpriteAtlasPtr SpriteAtlas::Read(AssetSource& source, const std::string& name) {
    const auto sprites = source.LoadAll<Sprite>(name);
    // A folder without sprites counts as no atlas. Otherwise its last path component becomes the
    // name.
    return sprites.empty() ? nullptr : std::make_shared<SpriteAtlas>(Path(name).filename().string(), sprites);
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = _sprites.find(Strings::ToLower(name));
    return found == _sprites.end() ? nullptr : found->second;
}

}  // namespace narvelle

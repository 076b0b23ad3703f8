#pragma once

#include "platform/base/Geometry.h"
#include "platform/bundles/AssetSource.h"
#include "platform/render/Picture.h"

namespace narvelle {

/// A picture. It stays compressed until it is first drawn.
class Sprite : public Asset {
public:
    /// A file that does not begin like a PNG of a usable size is logged, and gives the placeholder at its own size.
    explicit Sprite(AssetSource::File file);
    static std::shared_ptr<Sprite> Read(AssetSource& source, const std::string& name);

    /// In canvas units, one for each pixel.
    Vec2 Size() const { return _size; }
    /// Decodes the pixels. A damaged file is logged and gives the placeholder.
    Picture ToPicture() const;

    void ReleaseMemory() override { _textureLife = std::make_shared<char>(); }
    /// Textures made from the sprite are kept for as long as this lives.
    std::weak_ptr<const void> TextureLife() const { return _textureLife; }

private:
    std::string _origin;
    Bytes _png;
    Vec2 _size;
    std::shared_ptr<const void> _textureLife = std::make_shared<char>();
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace narvelle

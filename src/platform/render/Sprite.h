#pragma once

#include "platform/base/Geometry.h"
#include "platform/bundles/AssetSource.h"

namespace narvelle {

/// A picture. It stays compressed until it is first drawn.
class Sprite : public Asset {
public:
    /// Throws a `FileError` when the file does not begin like a PNG of a usable size.
    explicit Sprite(AssetSource::File file);
    static std::shared_ptr<Sprite> Read(AssetSource& source, const std::string& name);

    /// In canvas units, one for each pixel.
    Vec2 Size() const { return _size; }

private:
    std::string _origin;
    Bytes _png;
    Vec2 _size;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace narvelle

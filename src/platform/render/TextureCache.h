#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "platform/render/Painter.h"
#include "platform/render/Sdl.h"

namespace narvelle {

/// Makes a renderer's textures when they are first drawn and keeps them while their sprite or picture lives.
class TextureCache {
public:
    struct Texture {
        sdl::Ptr<SDL_Texture> Handle;  ///< null for plain colour
        Vec2 Size;
        bool Opaque = true;
        std::weak_ptr<const void> Life;
        std::uint64_t Version = 0;
        double LastDrawn = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer);

    const Texture& For(const Quad& quad);
    /// Frees the textures whose source is gone or has released its memory, those that were last drawn some seconds
    /// before the picture on show, and above a budget any that it does not use. Soon after it frees some, it gives the
    /// allocator's free memory back to the system. Called between frames.
    void Sweep();
    void Clear() { _textures.clear(); }
    std::size_t Count() const { return _textures.size(); }

private:
    /// The source, how often it is halved, whether it is gray, and whether it is round.
    using Key = std::tuple<const void*, int, bool, bool>;

    Texture& Use(const Key& key);
    const Texture& ForPicture(const PicturePtr& picture);
    void Upload(Texture& texture, const Picture& picture);

    SDL_Renderer* _renderer;
    std::map<Key, Texture> _textures;
    Texture _plain;
    double _lastDrawn = 0;  ///< when the picture on show was drawn
    std::optional<double> _freedAt;
    std::shared_ptr<const void> _ownLife = std::make_shared<char>();
};

}  // namespace narvelle

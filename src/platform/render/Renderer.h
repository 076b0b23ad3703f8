#pragma once

#include "platform/render/TextureCache.h"

namespace narvelle {

/// Draws the scene with an SDL renderer, as large as fits and with black bars around it.
class Renderer {
public:
    explicit Renderer(sdl::Ptr<SDL_Renderer> renderer);

    /// The canvas's place in an output of that size, in whole pixels.
    static Rect Letterbox(Vec2 output);

    Vec2 OutputSize() const;
    void DrawScene();
    void Present() { SDL_RenderPresent(_renderer.get()); }
    TextureCache& Textures() { return _textures; }

private:
    /// Whether nothing that lies below the quad can show.
    bool HidesAll(const Quad& quad, Rect canvas);
    void Draw(const Quad& quad);
    void Blit(const Quad& quad, const TextureCache::Texture& texture, SDL_Color color);

    sdl::Ptr<SDL_Renderer> _renderer;
    TextureCache _textures;
    bool _software = false;
};

}  // namespace narvelle

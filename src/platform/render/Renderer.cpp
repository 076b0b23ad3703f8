/*
 * Draws a frame by letting each visible placement's graphic add quads to a Painter, then sending
 * them to SDL from bottom to top. Quads beneath the topmost one that covers the whole canvas are
 * skipped. Textures come from the cache, which may create them on the way. Upright quads are
 * copied as rectangles on a software renderer, and the others go out as triangles.
 */
#include "platform/render/Renderer.h"

#include "platform/base/Context.h"
#include "platform/scene/Scene.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Placement.h"

namespace narvelle {

namespace {

/// Rounds the edges rather than the size, so that neighbours leave no seam.
SDL_Rect WholePixels(Rect rect) {
    // The clamp keeps huge coordinates within the range of an int. A rectangle from 0.4 to 10.6
    // becomes 0 to 11, and a neighbour that starts at 10.6 also starts at 11.
    const auto round = [](float value) { return ToInt(std::floor(std::clamp(value, -1e6f, 1e6f) + 0.5f)); };
    const int x = round(rect.Min.X);
    const int y = round(rect.Min.Y);
    return {x, y, round(rect.Max().X) - x, round(rect.Max().Y) - y};
}

SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(ToInt(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f));
    };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

// Corners run clockwise from the paint's top left, so the top edge must go level to the right and
// the left side downwards. Turned or mirrored quads fail this.
bool IsUpright(const Quad& quad) {
    const auto& corners = quad.Corners;
    return corners[0].Y == corners[1].Y && corners[0].X < corners[1].X && corners[0].Y < corners[3].Y;
}

}  // namespace

// The cache borrows the raw pointer. The renderer is declared before it, so it is made first and
// destroyed after the cached textures.
Renderer::Renderer(sdl::Ptr<SDL_Renderer> renderer) : _renderer(std::move(renderer)), _textures(_renderer.get()) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer.get(), &info);
    _software = info.flags & SDL_RENDERER_SOFTWARE;
}

Rect Renderer::Letterbox(Vec2 output) {
    // The smaller ratio makes the whole canvas fit. A 16:9 canvas in an output of 1280 by 1000
    // gets 1280 by 720, starting at y = 140.
    const float scale = std::min(output.X / Scene::kCanvasSize.X, output.Y / Scene::kCanvasSize.Y);
    Rect box;
    for (const int axis : {0, 1}) {
        box.Size[axis] = std::max(1.0f, std::round(Scene::kCanvasSize[axis] * scale));
        box.Min[axis] = std::floor((output[axis] - box.Size[axis]) / 2);
    }
    return box;
}

Vec2 Renderer::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::DrawScene() {
    const Rect box = Letterbox(OutputSize());
    Service<GlyphAtlas>().Trim();
    Painter painter(box.Size);
    for (const Placement& placement : Placement::All()) {
        if (!placement.Graphic || placement.Tint.A <= 0) continue;
        painter.Place(placement.ToWorld, placement.Tint, placement.Clip);
        placement.Graphic->Draw(painter);
    }
    const std::vector<Quad>& quads = painter.Quads();
    // Searches from the top down. If index 3 of five quads hides all, only 3 and 4 are drawn; if
    // none does, the search ends at 0 and everything is drawn.
    std::size_t first = quads.empty() ? 0 : quads.size() - 1;
    while (first > 0 && !HidesAll(quads[first], {{}, box.Size})) --first;

    SDL_Renderer* renderer = _renderer.get();
    const SDL_Rect viewport = WholePixels(box);
    // Quad coordinates count from the box's corner, which the viewport makes the origin.
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clearing ignores the viewport, so the bars around the box turn black too.
    SDL_RenderClear(renderer);
    for (const Quad& quad : std::span(quads).subspan(first)) {
        const SDL_Rect clip = WholePixels(quad.Clip);
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        Draw(quad);
    }
    SDL_RenderFlush(renderer);
}

bool Renderer::HidesAll(const Quad& quad, Rect canvas) {
    const SDL_Rect covered = WholePixels(quad.Bounds().Intersection(quad.Clip));
    const SDL_Rect whole = WholePixels(canvas);
    // The texture is asked for last, since looking it up may decode and upload a sprite.
    return quad.Color.A >= 1 && IsUpright(quad) && SDL_RectEquals(&covered, &whole) && _textures.For(quad).Opaque;
}

void Renderer::Draw(const Quad& quad) {
    const TextureCache::Texture& texture = _textures.For(quad);
    const SDL_Color color = ToBytes(quad.Color);
    // Overwriting is right only if both the texture and the tint are opaque; a tint alpha of 254
    // already needs blending.
    const SDL_BlendMode blend = texture.Opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture.Handle) {
        SDL_SetTextureBlendMode(texture.Handle.get(), blend);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer.get(), blend);
    }
    // The software renderer smooths what it copies, but not triangles.
    if (_software && IsUpright(quad)) return Blit(quad, texture, color);

    // Two triangles share the diagonal from corner 0 to corner 2. Source corners have the same
    // order, so one index serves both.
    static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    const std::array<Vec2, 4> source = quad.Source.Corners();
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {{quad.Corners[i].X, quad.Corners[i].Y}, color, {source[i].X, source[i].Y}};
    SDL_RenderGeometry(_renderer.get(), texture.Handle.get(), vertices, 4, kTriangles, 6);
}

void Renderer::Blit(const Quad& quad, const TextureCache::Texture& texture, SDL_Color color) {
    // Two opposite corners describe the whole target only because the quad is upright.
    const SDL_Rect target = WholePixels({quad.Corners[0], quad.Corners[2] - quad.Corners[0]});
    if (SDL_RectEmpty(&target)) return;
    if (!texture.Handle) {
        SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(_renderer.get(), &target);
        return;
    }
    SDL_Rect source = WholePixels({quad.Source.Min * texture.Size, quad.Source.Size * texture.Size});
    // A part narrower than a pixel can round to nothing, and then nothing would be copied: from 10
    // to 10.3 has width 0 and is widened to 1.
    source.w = std::max(source.w, 1);
    source.h = std::max(source.h, 1);
    // These settings stay on the texture, which other quads may share, so they are set before
    // every copy.
    SDL_SetTextureColorMod(texture.Handle.get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture.Handle.get(), color.a);
    SDL_RenderCopy(_renderer.get(), texture.Handle.get(), &source, &target);
}

}  // namespace narvelle

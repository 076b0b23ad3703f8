#include "platform/render/TextureCache.h"

#include <malloc.h>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/PictureFilters.h"

namespace narvelle {

namespace {

constexpr int kPlainDiscSide = 512;
/// A background and the controls over it. A software renderer keeps textures in the program's memory, where a larger
/// budget would add its size to every screen after the first few.
constexpr float kBudget = 12 << 20;
constexpr double kKeepSeconds = 2;
/// A texture's memory may be freed only once the frames that drew it are done.
constexpr double kTrimSeconds = 0.5;

float BytesOf(const TextureCache::Texture& texture) { return texture.Size.X * texture.Size.Y * Picture::kChannels; }

Picture WhiteSquare() {
    Picture picture(kPlainDiscSide, kPlainDiscSide);
    std::ranges::fill(picture.Pixels, 255);
    return picture;
}

/// Smooth scaling skips pixels below half size, so a sprite that is drawn smaller is halved beforehand.
int HalvingsFor(const Quad& quad) {
    constexpr int kMost = 4;
    Vec2 size = quad.Paint.Sprite ? quad.Paint.Sprite->Size() : Vec2{kPlainDiscSide, kPlainDiscSide};
    if (quad.Paint.Round) size.X = size.Y = std::min(size.X, size.Y);
    size = size * quad.Source.Size;
    float shrink = std::min(size.X / (quad.Corners[1] - quad.Corners[0]).Length(),
                            size.Y / (quad.Corners[3] - quad.Corners[0]).Length());
    int halvings = 0;
    for (; shrink > 2 && halvings < kMost; shrink /= 2) ++halvings;
    return halvings;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {
    // Left to itself, the allocator learns to keep picture-sized blocks once they are freed.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
}

TextureCache::Texture& TextureCache::Use(const Key& key) {
    Texture& texture = _textures[key];
    texture.LastDrawn = _lastDrawn = Time::RealNow();
    return texture;
}

const TextureCache::Texture& TextureCache::For(const Quad& quad) {
    const Paint& paint = quad.Paint;
    if (paint.Picture) return ForPicture(paint.Picture);
    if (!paint.Sprite && !paint.Round) return _plain;

    const int halvings = HalvingsFor(quad);
    Texture& texture = Use({paint.Sprite, halvings, paint.Grayscale, paint.Round});
    if (!texture.Life.expired()) return texture;

    Picture picture = paint.Sprite ? paint.Sprite->ToPicture() : WhiteSquare();
    for (int i = 0; i < halvings; ++i) picture = Halved(picture);
    if (paint.Round) picture = CutToDisc(picture);
    if (paint.Grayscale) MakeGray(picture);
    texture.Opaque = IsOpaque(picture);
    if (!texture.Opaque) BleedEdges(picture);
    texture.Life = paint.Sprite ? paint.Sprite->TextureLife() : _ownLife;
    Upload(texture, picture);
    return texture;
}

const TextureCache::Texture& TextureCache::ForPicture(const PicturePtr& picture) {
    Texture& texture = Use({picture.get(), 0, false, false});
    if (texture.Life.expired() || texture.Version != picture->Version) {
        texture.Life = picture;
        texture.Version = picture->Version;
        texture.Opaque = IsOpaque(*picture);
        Upload(texture, *picture);
    }
    return texture;
}

void TextureCache::Upload(Texture& texture, const Picture& picture) {
    const Vec2 size{static_cast<float>(picture.Width), static_cast<float>(picture.Height)};
    if (std::exchange(texture.Size, size) != size) {
        texture.Handle.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               picture.Width, picture.Height));
    }
    if (!texture.Handle) return Log::Error("A texture of {} can't be made: {}", size, SDL_GetError());
    SDL_SetTextureScaleMode(texture.Handle.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.Handle.get(), nullptr, picture.Pixels.data(), picture.Width * Picture::kChannels);
}

void TextureCache::Sweep() {
    const std::size_t before = _textures.size();
    std::erase_if(_textures, [](const auto& entry) { return entry.second.Life.expired(); });
    std::erase_if(_textures, [this](const auto& entry) { return entry.second.LastDrawn < _lastDrawn - kKeepSeconds; });

    float bytes = 0;
    for (const auto& [key, texture] : _textures) bytes += BytesOf(texture);
    while (bytes > kBudget) {
        const auto stalest =
            std::ranges::min_element(_textures, {}, [](const auto& entry) { return entry.second.LastDrawn; });
        if (stalest->second.LastDrawn == _lastDrawn) break;
        bytes -= BytesOf(stalest->second);
        _textures.erase(stalest);
    }

    // The allocator keeps what is freed below its heap's top, and a software renderer's textures add up to many
    // megabytes of it within a few screens.
    const double now = Time::RealNow();
    if (_textures.size() < before) _freedAt = now;
    if (_freedAt && now > *_freedAt + kTrimSeconds) {
        malloc_trim(0);
        _freedAt.reset();
    }
}

}  // namespace narvelle

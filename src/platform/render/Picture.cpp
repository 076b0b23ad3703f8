/*
 * Converts pictures between raw RGBA pixels and PNG or JPG bytes through SDL_image. Both encoders
 * share one helper that lends the pixels to SDL as a surface and gathers the output in memory.
 */
#include "platform/render/Picture.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/render/Sdl.h"

namespace narvelle {
namespace {

/// Collects what `save` writes to a stream.
template <class Save>
Bytes Encode(const Picture& picture, Save save) {
    Bytes bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<Bytes*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // Reports every item as written, since a smaller number would count as a failure.
        return count;
    };
    // Ignores the requested offset and answers with the end of the data, which suits output that
    // is only appended.
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<Bytes*>(self->hidden.unknown.data1)->size());
    };
    if (save(sdl::SurfaceOver(picture).get(), &stream) != 0) {
        throw std::runtime_error(Format("The picture can't be encoded: {}", SDL_GetError()));
    }
    return bytes;
}

}  // namespace

Picture Picture::DecodePng(std::string_view png, std::string_view origin) {
    sdl::Ptr<SDL_Surface> surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), SDL_TRUE, "PNG"));
    // Gives all PNG kinds, such as palette or gray, the same four-byte layout. A failed conversion
    // leaves null, so the next line reports both failures.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw FileError(Format("{} is a damaged picture: {}", origin, SDL_GetError()));

    Picture picture(surface->w, surface->h);
    // Goes row by row because SDL may pad a surface's rows up to its pitch, while a picture's rows
    // are packed.
    for (int y = 0; y < picture.Height; ++y) {
        std::memcpy(picture.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    picture.Width * kChannels);
    }
    return picture;
}

Bytes Picture::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, SDL_FALSE); });
}

Bytes Picture::EncodeJpg(int quality) const {
    return Encode(
        *this, [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, SDL_FALSE, quality); });
}

Color Picture::ColorAt(int x, int y) const {
    const std::uint8_t* pixel = At(x, y);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

}  // namespace narvelle

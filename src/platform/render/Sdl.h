#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>

#include "platform/base/Format.h"
#include "platform/render/Picture.h"

/// Owning pointers for SDL's objects. Only the platform's .cpp files and private headers include this.
namespace narvelle::sdl {

struct Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Ptr = std::unique_ptr<T, Deleter>;

/// Takes over what an SDL function made, or throws with SDL's reason.
template <class T>
Ptr<T> Own(T* object, std::string_view failure) {
    if (!object) throw std::runtime_error(Format("{}: {}", failure, SDL_GetError()));
    return Ptr<T>(object);
}

/// A surface that shares the picture's pixels.
inline Ptr<SDL_Surface> SurfaceOver(const Picture& picture) {
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.Pixels.data()), picture.Width,
                                                  picture.Height, 32, picture.Width * Picture::kChannels,
                                                  SDL_PIXELFORMAT_RGBA32),
               "The picture can't be used");
}

}  // namespace narvelle::sdl

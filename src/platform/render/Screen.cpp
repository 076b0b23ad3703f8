#include "platform/render/Screen.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Layout.h"

namespace narvelle {

float Screen::Scale() { return Size().Y / Scene::kCanvasSize.Y; }

PicturePtr Screen::Capture(int width, int height) {
    Layout::Flush();
    // Drawn without an alpha channel, so that the result is opaque whatever was blended.
    const auto surface = sdl::Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888),
                                  "The screen can't be captured");
    Renderer(sdl::Own(SDL_CreateSoftwareRenderer(surface.get()), "The screen can't be captured")).DrawScene();
    auto picture = std::make_shared<Picture>(width, height);
    SDL_BlitSurface(surface.get(), nullptr, sdl::SurfaceOver(*picture).get(), nullptr);
    return picture;
}

}  // namespace narvelle

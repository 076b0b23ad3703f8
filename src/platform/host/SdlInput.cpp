/*
 * Translates SDL events into calls on `Input`, which queues them for the next frame. Positions
 * from the mouse and from touches are first brought from window units to world units. The last
 * mouse position is kept between calls, because the wheel is reported at it.
 */
#include "platform/host/SdlInput.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace narvelle {

namespace {

// Keys that aren't listed are dropped here; typed characters arrive as SDL_TEXTINPUT instead.
void FeedKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return Input::PressKey(Key::Backspace);
        case SDLK_DELETE: return Input::PressKey(Key::Delete);
        case SDLK_LEFT: return Input::PressKey(Key::Left);
        case SDLK_RIGHT: return Input::PressKey(Key::Right);
        case SDLK_HOME: return Input::PressKey(Key::Home);
        case SDLK_END: return Input::PressKey(Key::End);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Input::PressKey(Key::Enter);
        case SDLK_ESCAPE: return Input::PressKey(Key::Escape);
    }
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL allocates this text, so SDL has to free it.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        if (text) Input::TypeText(text.get());
    }
}

}  // namespace

void SdlInput::Feed(const SDL_Event& event, Vec2 windowSize, Rect canvas) {
    // The world's origin is the middle of the canvas and its y axis points up, while SDL's points
    // down. On a canvas 1280 wide that starts at 0, x = 960 is 320 right of the middle, so 0.25 of
    // the canvas's width.
    const auto toWorld = [&](float x, float y) {
        const Vec2 offset = Vec2{x, y} - canvas.Center();
        return Vec2{offset.X / canvas.Size.X, -offset.Y / canvas.Size.Y} * Scene::kCanvasSize;
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return Input::Move(_mouse = toWorld(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            _mouse = toWorld(event.button.x, event.button.y);
            return event.type == SDL_MOUSEBUTTONDOWN ? Input::Press(_mouse) : Input::Release(_mouse);
        case SDL_MOUSEWHEEL: return Input::TurnWheel(_mouse, {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives touches as fractions of the window, from 0 to 1, unlike the mouse.
            const Vec2 position = toWorld(event.tfinger.x * windowSize.X, event.tfinger.y * windowSize.Y);
            // Finger 0 is the mouse.
            const int finger = 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
            if (event.type == SDL_FINGERMOTION) return Input::Move(position, finger);
            return event.type == SDL_FINGERDOWN ? Input::Press(position, finger) : Input::Release(position, finger);
        }
        case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
        case SDL_KEYDOWN: return FeedKey(event.key.keysym);
    }
}

}  // namespace narvelle

/*
 * Runs the real window host on SDL's dummy video driver and checks that a click is mapped through
 * the black bars, that a signal ends the loop, and that a missing display gives one readable
 * error. Events are queued before the loop starts.
 */
#include "platform/host/WindowHost.h"

#include <SDL.h>

#include <csignal>

#include "platform/base/Time.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Button.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

using WindowHostTest = AppTest;

TEST_F(WindowHostTest, AClickInALetterboxedWindowArrivesAndASignalQuits) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowHost host("Test");
    // A picture of 960 by 540 fits into this window and leaves bars of (1000 - 540) / 2 = 230
    // pixels above and below.
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 960, 1000);
    bool clicked = false;
    Make(R"(<Button name="a" anchor="top right"><Image/></Button>)")
        ->GetComponent<Button>()
        ->OnClick.Subscribe(this, [&] { clicked = true; });
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        // With the upper bar taken off, y is 20, so the click lands 20 pixels from the top and
        // right edges of the picture, on the button.
        SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 940, .y = 250}};
        SDL_PushEvent(&event);
    }
    app->OnTick.Subscribe(this, [] {
        // Late enough for both mouse events to be handled; without it the loop would not return.
        if (Time::FrameCount() == 4) std::raise(SIGTERM);
    });
    host.Run(*app);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(Screen::Size(), (Vec2{960, 540}));
}

TEST_F(WindowHostTest, NoDisplayIsOneClearLine) {
    // The test above sets the driver for the whole process, so it has to be cleared as well.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
    EXPECT_THAT([] { WindowHost host("Test"); },
                testing::ThrowsMessage<std::runtime_error>(testing::MatchesRegex("There is no display[^\n]*")));
}

}  // namespace
}  // namespace narvelle

// The least that a program with the game's window costs: the yardstick for the game's start-up time and memory.
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::puts(
            "Usage: narvelle-bare-window\nShows an empty window of the game's size until it is closed, and says "
            "\"shown\" once it is.");
        return 0;
    }
    if (argc > 1) {
        std::fprintf(stderr, "narvelle-bare-window: it takes no arguments, and '%s' is one; try --help\n", argv[1]);
        return 2;
    }
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("shown");
    std::fflush(stdout);
    // SDL turns SIGTERM into a quit event only as it pumps events, so a wait without end would miss one that came
    // before it began.
    for (SDL_Event event{};; event = {}) {
        if (SDL_WaitEventTimeout(&event, 100) && event.type == SDL_QUIT) break;
    }
    SDL_Quit();
}

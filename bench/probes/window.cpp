// Prints the peak memory of an empty window like the game's.

#include <cstdio>

#include <SDL.h>

#include "memory.h"

int main(int, char**) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(1280, 720, 0, &window, &renderer) != 0) return 1;
    for (int frame = 0; frame < 10; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    std::printf("%f\n", Megabytes("VmHWM:"));
    SDL_Quit();
}

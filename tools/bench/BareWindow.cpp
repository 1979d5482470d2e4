/*
 * Opens one SDL window on X11, presents a single cleared frame through an accelerated renderer and
 * says so on standard output.
 */
#include <SDL.h>

#include <cstdio>

int main() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 852, 1136, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("The window is ready");
}

#pragma once

#include "platform/core/Error.h"

#include <SDL.h>

#include <memory>

namespace quillmora {

/// Owns what SDL has just made; an error with SDL's reason when that is null.
template <class T, class Deleter>
std::shared_ptr<T> ownOrFail(T* made, Deleter deleter, std::string_view attempt) {
    if (!made)
        throw Error("cannot {}: {}", attempt, SDL_GetError());
    return {made, std::move(deleter)};
}

/// The picture file at a whole path, in the order of `Rgba` and with no gap between its rows.
std::shared_ptr<SDL_Surface> decodePicture(const std::string& path);

/// Video runs for as long as the result is held.
inline std::shared_ptr<void> startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("there is no display: {}", SDL_GetError());
    return {nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); }};
}

inline std::shared_ptr<SDL_Window> openWindow(const std::shared_ptr<void>& video, int width, int height,
                                              Uint32 flags) {
    SDL_Window* window = SDL_CreateWindow("Quillmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, flags | SDL_WINDOW_OPENGL);
    return ownOrFail(
        window, [video](SDL_Window* ended) { SDL_DestroyWindow(ended); }, "open a window");
}

} // namespace quillmora

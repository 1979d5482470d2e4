#pragma once

#include "platform/core/Subscription.h"
#include "platform/render/Renderer.h"
#include "platform/scene/TouchListener.h"

union SDL_Event;

namespace quillmora {

/// The game's window, and the frame loop that feeds it.
class Window {
public:
    /// Each is optional.
    struct Handlers {
        Callback onEscape;
        Callback onFocusLost;
        Callback onFrameShown;
        /// Asked after every frame; true ends the loop, as closing the window does.
        std::function<bool()> wantsToQuit;
    };

    /// Opens at this size, or as much smaller as the display needs. An error when there is no display.
    Window(Size screen, std::unique_ptr<PictureDecoder> decoder);

    Renderer& getRenderer() { return renderer; }

    /// Steps and draws the running engine until the window is closed.
    void run(const Handlers& handlers);

private:
    void showIcon();
    void handle(const SDL_Event& event, const Handlers& handlers);
    void handleMouse(const SDL_Event& event);
    /// At a point of the window, from its top left.
    void touch(TouchPhase phase, int x, int y);

    std::shared_ptr<SDL_Window> window;
    Renderer renderer;
    /// Where the last touch was, on the stage.
    Vector2D pointer;
    bool closed = false;
};

} // namespace quillmora

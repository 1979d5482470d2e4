/*
 * Opens the SDL window and drives the game's main loop. Each frame handles the waiting events,
 * runs as many fixed steps as the pacer grants for the real time passed, draws, and sleeps until
 * the next frame is due. Mouse input is turned into touches in stage coordinates, while keys go
 * first to the focused edit box and then to the handlers.
 */
#include "platform/host/Window.h"

#include "platform/core/Engine.h"
#include "platform/host/FramePacer.h"
#include "platform/render/Sdl.h"
#include "platform/scene/TouchDispatcher.h"
#include "platform/storage/Files.h"
#include "platform/ui/EditBox.h"

#include <thread>

namespace quillmora {
namespace {

/// Of the display, which leaves room for the title bar.
constexpr double largestShare = 0.92;
constexpr const char* iconFile = "icon.png";

std::shared_ptr<void> startDisplay() {
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    // SDL_VIDEODRIVER in the environment still overrules this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    return startVideo();
}

std::shared_ptr<SDL_Window> openFitting(Size size) {
    // The click that brings the window forward counts, and the desktop keeps its compositor.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The hints come first, as SDL picks its video driver when video starts.
    const std::shared_ptr<void> video = startDisplay();
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // The room never exceeds the size asked for: 852x1136 on a usable 1920x1080 leaves
        // 852x993.6. If the bounds cannot be read, the size stays as it is.
        const Size room{std::min(size.width, usable.w * largestShare),
                        std::min(size.height, usable.h * largestShare)};
        size = fitInto({{}, room}, size).size;
    }
    auto window = openWindow(video, static_cast<int>(std::lround(size.width)),
                             static_cast<int>(std::lround(size.height)),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    return window;
}

/// False for a key that is none of the box's business.
bool edit(EditBox& box, SDL_Keycode key) {
    if (key == SDLK_BACKSPACE)
        box.eraseLast();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        box.submit();
    else if (key == SDLK_ESCAPE)
        box.closeKeyboard();
    else
        return false;
    return true;
}

/// An input method must not catch keys while there is nothing to type into.
void followKeyboardFocus() {
    const bool wanted = focusedEditBox() != nullptr;
    // This runs every frame, so SDL is told only when the state has to change.
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void tell(const Callback& handler) {
    // Handlers are optional; an empty one is passed over.
    if (handler)
        guarded(handler);
}

} // namespace

Window::Window(Size screen, std::unique_ptr<PictureDecoder> decoder)
    : window(openFitting(screen)), renderer(window, std::move(decoder)) {}

void Window::run(const Handlers& handlers) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    showIcon();
    // Starts after the icon has loaded, so that the loading does not count as time to catch up.
    Clock::time_point lastFrame = Clock::now();
    while (!closed && !(handlers.wantsToQuit && handlers.wantsToQuit())) {
        const Clock::time_point frame = Clock::now();
        // Before the events, so that a box focused by the last frame's steps can take this frame's
        // typing.
        followKeyboardFocus();
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event, handlers);
        // May be none or several. Steps run while the window is minimized too; only the drawing
        // stops.
        for (int steps = framePacer().stepsFor(Seconds(frame - lastFrame).count()); steps > 0; --steps)
            Engine::current().step();
        if (!(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED))
            guarded([this] { renderer.present(); });
        tell(handlers.onFrameShown);
        // The frame's start, not its end, so the time spent on events, steps and drawing counts
        // towards the next frame's steps.
        lastFrame = frame;
        // Also measured from the start: the sleep fills what the work left over, and a frame that
        // ran too long goes on at once.
        std::this_thread::sleep_until(frame + Seconds(stepSeconds));
    }
}

void Window::showIcon() {
    // SDL copies the icon's pixels, so the picture need not outlive this statement.
    guarded([&] { SDL_SetWindowIcon(window.get(), files().load(iconFile, decodePicture).get()); });
}

void Window::handle(const SDL_Event& event, const Handlers& handlers) {
    // Null when nothing has the focus, so each use below tests it first.
    EditBox* box = focusedEditBox();
    switch (event.type) {
    case SDL_QUIT:
        closed = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The button may be released over another window, so a touch in progress is cancelled
            // at its last known point before the handler hears of the loss.
            touchDispatcher().handle(TouchPhase::cancelled, pointer);
            tell(handlers.onFocusLost);
        }
        break;
    case SDL_TEXTINPUT:
        if (box)
            box->insert(event.text.text);
        break;
    case SDL_KEYDOWN:
        // An Escape that closes the keyboard goes no further. Repeats are ignored, or holding the
        // key would close the keyboard and then count as a second press.
        if (!(box && edit(*box, event.key.keysym.sym)) && event.key.keysym.sym == SDLK_ESCAPE &&
            !event.key.repeat)
            tell(handlers.onEscape);
        break;
    default:
        handleMouse(event);
    }
}

/// SDL reports the first finger on a touch screen as the left button too.
void Window::handleMouse(const SDL_Event& event) {
    // The event is a union, so its type must be known before the button or motion part is read.
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (isButton && event.button.button == SDL_BUTTON_LEFT)
        touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended, event.button.x,
              event.button.y);
    else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK))
        touch(TouchPhase::moved, event.motion.x, event.motion.y);
}

void Window::touch(TouchPhase phase, int x, int y) {
    int width = 0;
    int height = 0;
    // In window units, as the mouse events are; on a high-density display the drawable can have
    // more pixels.
    SDL_GetWindowSize(window.get(), &width, &height);
    const Rect shown = fitInto({{}, {width, height}}, stageSize());
    // Half a unit aims at the pixel's middle, and y is flipped because SDL counts downwards. With
    // a 426x568 window and an 852x1136 stage, the click 0, 0 becomes {0.5, 567.5} and, doubled,
    // {1, 1135}. The point is kept for a later cancellation.
    pointer = (Vector2D{x + 0.5, height - y - 0.5} - shown.origin) * (stageSize().height / shown.size.height);
    touchDispatcher().handle(phase, pointer);
}

} // namespace quillmora

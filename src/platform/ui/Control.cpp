#include "platform/ui/Control.h"

#include <utility>

namespace quillmora {

Control& Control::loadTexture(std::string_view picture) {
    displayFrame(picture);
    return *this;
}

Control& Control::setTouchEnabled(bool isEnabled) {
    if (std::exchange(touchEnabled, isEnabled) != isEnabled)
        listen();
    return *this;
}

Control& Control::setBright(bool isBright) {
    setGrey(!isBright);
    return *this;
}

Control& Control::setButtonEnabled(bool isEnabled) {
    return setBright(isEnabled).setTouchEnabled(isEnabled);
}

Control& Control::setPressHandler(PressHandler handler) {
    pressHandler = std::move(handler);
    return *this;
}

void Control::listen() {
    // The rest of a touch goes to the listener that claimed it, which ends here.
    removeTouchListener();
    if (pressed)
        report(TouchPhase::cancelled, latestTouch);
    if (!touchEnabled)
        return;
    setTouchListener({
        .began =
            [this](const Touch& touch) {
                const bool inside = hitTest(touch.location);
                if (inside)
                    report(TouchPhase::began, touch);
                return inside;
            },
        .moved = [this](const Touch& touch) { report(TouchPhase::moved, touch); },
        .ended =
            [this](const Touch& touch) {
                report(isReleasedInside(touch) ? TouchPhase::ended : TouchPhase::cancelled, touch);
            },
        .cancelled = [this](const Touch& touch) { report(TouchPhase::cancelled, touch); },
        .watchesChildren = watchesChildren(),
    });
}

bool Control::isReleasedInside(const Touch& touch) const {
    // A button shrinks under the finger, which must not lose it a press on its rim.
    return isShowing() && (hitTest(touch.location) || pressedBounds.contains(touch.location));
}

void Control::report(TouchPhase phase, const Touch& touch) {
    latestTouch = touch;
    pressed = phase == TouchPhase::began || phase == TouchPhase::moved;
    if (phase == TouchPhase::began)
        pressedBounds = worldBounds();
    onPress(phase);
    // A copy, since the handler may replace itself.
    if (const PressHandler handler = pressHandler)
        handler(phase);
}

} // namespace quillmora

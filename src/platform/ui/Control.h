#pragma once

#include "platform/render/Sprite.h"

namespace quillmora {

/// A rectangle that can be pressed, with or without a picture. While touch is enabled it swallows
/// every touch that begins inside it.
class Control : public Sprite {
public:
    using PressHandler = std::function<void(TouchPhase)>;

    using Sprite::Sprite;

    Control& loadTexture(std::string_view picture);

    bool isTouchEnabled() const { return touchEnabled; }
    Control& setTouchEnabled(bool isEnabled);
    /// A control that is not bright is drawn grey.
    bool isBright() const { return !isGrey(); }
    Control& setBright(bool isBright);
    /// Touch and brightness together.
    Control& setButtonEnabled(bool isEnabled);

    /// The handler hears `began`, any `moved`, and then `ended` for a release inside or `cancelled` for
    /// any other end. It replaces an earlier one, and does not itself enable touch.
    Control& setPressHandler(PressHandler handler);
    /// The touch that the handler is hearing of.
    const Touch& getTouch() const { return latestTouch; }

protected:
    /// Before the handler hears of it.
    virtual void onPress(TouchPhase /*phase*/) {}
    /// Whether it is also offered the touches that its children swallow.
    virtual bool watchesChildren() const { return false; }
    std::unique_ptr<Node> cloneKind() const override { return cloneControl<Control>(); }

    template <class Kind>
    std::unique_ptr<Kind> cloneControl() const {
        std::unique_ptr<Kind> copy = cloneSprite<Kind>();
        copy->setTouchEnabled(touchEnabled);
        return copy;
    }

private:
    void listen();
    bool isReleasedInside(const Touch& touch) const;
    void report(TouchPhase phase, const Touch& touch);

    PressHandler pressHandler;
    Touch latestTouch;
    Rect pressedBounds;
    bool touchEnabled = false;
    bool pressed = false;
};

} // namespace quillmora

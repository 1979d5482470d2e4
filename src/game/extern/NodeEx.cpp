/*
 * Wraps a node's touch listener in two simpler forms. setTouchEnded() watches taps without
 * swallowing them and calls back only while the touch is inside the node, whereas
 * setTouchHandler() leaves the choice of touches to the caller's own test. getCopyNodeFo() is
 * separate and copies a node's children into a new plain node.
 */
#include "game/extern/NodeEx.h"

namespace quillmora {
namespace {

TouchListener::Handler whileInside(const Node& node, Callback callback) {
    // Holds the node by reference, so the handler must not outlive it; setTouchEnded() gives it to
    // that same node.
    return [&node, callback = std::move(callback)](const Touch& touch) {
        if (callback && node.hitTest(touch.location))
            callback();
    };
}

TouchListener::Handler withLocation(PointHandler handler) {
    return [handler = std::move(handler)](const Touch& touch) {
        if (handler)
            handler(touch.location);
    };
}

} // namespace

void setTouchEnded(Node& node, Callback onEnd, Callback onBegan, Callback onMove) {
    node.setTouchListener({
        .began =
            [&node, began = whileInside(node, std::move(onBegan))](const Touch& touch) {
                began(touch);
                // Tested after the callback has run, so a node that the callback moves is judged
                // at its new place.
                return node.hitTest(touch.location);
            },
        .moved = whileInside(node, std::move(onMove)),
        .ended = whileInside(node, std::move(onEnd)),
        .swallows = false,
    });
}

void setTouchHandler(Node& node, std::function<bool(Vector2D)> began, PointHandler moved,
                     PointHandler ended) {
    // Copied into both slots below, so a handler that keeps state by value has separate state for
    // ended and cancelled.
    const TouchListener::Handler onEnd = withLocation(std::move(ended));
    node.setTouchListener({
        .began = [began = std::move(began)](const Touch& touch) { return !began || began(touch.location); },
        .moved = withLocation(std::move(moved)),
        .ended = onEnd,
        .cancelled = onEnd,
    });
}

std::unique_ptr<Node> getCopyNodeFo(const Node& node) {
    auto copy = std::make_unique<Node>();
    // Only name and position carry over; the node's own size and scale do not.
    copy->setName(node.getName()).setPosition(node.getPosition());
    for (const Node* child : node.getChildren())
        copy->addChild(child->clone());
    return copy;
}

} // namespace quillmora

#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// Raised with the point of every new touch, before any node is offered it.
inline constexpr EventName<Vector2D> touchBeganEvent{"touchBegan"};

/// Hands the one touch to the nodes of the running scene, the topmost drawn first.
class TouchDispatcher {
public:
    /// The point is in window coordinates. A touch that begins while another is down cancels that.
    void handle(TouchPhase phase, Vector2D point);

    /// Cancels the touch for every other node, as a list does once a press has become a drag.
    void keepOnlyFor(const Node& node);
    /// Cancels the touch for every node; the rest of it goes nowhere.
    void cancel() { finish(&TouchListener::cancelled); }

private:
    struct Claim {
        Weak<Node> node;
        std::weak_ptr<TouchListener> listener;
    };

    void begin();
    void collect(Node& node, std::vector<Claim>& candidates) const;
    void tell(const Claim& claim, TouchListener::Handler TouchListener::*handler);
    void finish(TouchListener::Handler TouchListener::*handler);

    Touch touch;
    std::vector<Claim> claims;
};

TouchDispatcher& touchDispatcher();

} // namespace quillmora

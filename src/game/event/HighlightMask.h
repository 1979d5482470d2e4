#pragma once

#include "game/event/StepScript.h"
#include "platform/scene/Node.h"

namespace quillmora {

class ClippingNode;

/// Darkens the window but for a framed hole with a finger at it, and keeps from the game every touch
/// that begins outside that hole.
class HighlightMask final : public Node {
public:
    HighlightMask();

    /// Keeps the extra holes.
    void show(const step::Highlight& highlight, Vector2D corner);
    /// An extra hole is only to look through, and goes when the mask is next hidden.
    void addMask(Rect hole);
    void hide();

    /// Where touches pass, in the window.
    Rect getMaskRect() const { return MaskRect; }
    /// Whether a touch that ends the highlight has begun since it was shown.
    bool wasTouched() const { return touched; }

private:
    bool claims(Vector2D point);
    void setFinger(Vector2D place, std::optional<double> turn);

    ClippingNode& layerMask;
    Node& layerTouch;
    Node& layerT;
    Node& imagek;
    Node& finger;
    /// The extra holes and their frames.
    std::vector<Node*> extras;

    Rect MaskRect;
    bool endsAtAnyTouch = false;
    bool touched = false;
};

} // namespace quillmora

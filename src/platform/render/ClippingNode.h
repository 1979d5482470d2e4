#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// Shows its children only inside its own rectangle, or, once inverted, only outside its holes. Touches
/// are cut off by the rectangle but not by holes. A rotated rectangle counts as the upright one around it.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Size size = {}) : Node(size) {}

    ClippingNode& setInverted(bool isInverted = true);
    /// Each visible child of the stencil is a hole as large as its box, in this node's coordinates.
    /// The stencil is the hidden child "stencil", so actions run on its holes.
    Node& getStencil();

    void visit(Canvas& canvas, const DrawState& inherited) override;

protected:
    bool showsChildrenAt(Vector2D worldPoint) const override { return inverted || hitTest(worldPoint); }
    std::unique_ptr<Node> cloneKind() const override;

private:
    std::vector<Rect> shownPieces(const Transform& toWorld, const Rect& visibleArea);

    bool inverted = false;
};

} // namespace quillmora

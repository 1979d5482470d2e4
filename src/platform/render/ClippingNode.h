#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// Shows its children only inside its own rectangle, or, once inverted, only outside its holes. What
/// is cut away takes no touches. Under a rotation a rectangle counts as the upright one around it.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Size size = {}) : Node(size) {}

    ClippingNode& setInverted(bool isInverted = true);
    /// Each visible child of the stencil is a hole as large as its box, in this node's coordinates.
    /// The stencil is never drawn.
    Node& getStencil() { return *stencil; }

    void visit(Canvas& canvas, const DrawState& inherited) override;

protected:
    bool showsChildrenAt(Vector2D worldPoint) const override;
    std::unique_ptr<Node> cloneKind() const override;

private:
    std::vector<Rect> holes(const Transform& toWorld) const;

    std::unique_ptr<Node> stencil = std::make_unique<Node>();
    bool inverted = false;
};

} // namespace quillmora

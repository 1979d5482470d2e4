#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// A vertical list that seems to run away from the viewer: its items grow towards the bottom of the
/// view and shrink towards the top.
class ScrollViewEx final : public Node {
public:
    ScrollViewEx();

    /// The first item stays where it is; each further one stands above the one before.
    Node& addChildEx(std::unique_ptr<Node> item);
    void setInnerContainerSize(Size extent) { container.setContentSize(extent); }
    Vector2D getInnerPosition() const { return container.getPosition(); }
    void setInnerPosition(Vector2D point);
    /// Half the gap between two items, from the next layout on.
    void setDistance(double distance) { childDistance = distance; }
    void setEffectEnabled(bool isEnabled);

private:
    void layOut();
    Vector2D scaleAt(double heightInView) const;
    /// Keeps the point touched first under the finger.
    void follow(double fingerY);
    void settle();

    Node& container;
    double childDistance = 100;
    bool effectEnabled = true;
    ActionHandle settling;
    /// In the view's own coordinates.
    struct {
        double containerY = 0;
        double fingerY = 0;
    } touchStart;
};

} // namespace quillmora

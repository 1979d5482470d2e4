/*
 * Draws a node and its children through rectangular clips. Normally there is one clip, the node's
 * own rectangle; inverted, the visible area is cut into the rectangles that the stencil's holes
 * leave over. visit draws everything once for each piece, which shows no point twice because the
 * pieces do not overlap.
 */
#include "platform/render/ClippingNode.h"

#include "platform/render/Canvas.h"

namespace quillmora {
namespace {

/// The rectangles that are left of the pieces once the hole is cut out of them.
std::vector<Rect> without(const std::vector<Rect>& pieces, const Rect& hole) {
    std::vector<Rect> rest;
    const auto keep = [&rest](double left, double bottom, double right, double top) {
        // Drops strips without a size, which arise where the hole reaches to or past an edge of
        // the piece.
        if (left < right && bottom < top)
            rest.push_back({{left, bottom}, {right - left, top - bottom}});
    };
    for (const Rect& piece : pieces) {
        if (!piece.intersects(hole)) {
            rest.push_back(piece);
            continue;
        }
        // The strips below and above the hole take the piece's full width, those beside it only
        // the height between. A hole from 4 to 6 both ways in a piece from 0 to 10 leaves two
        // strips of 10 by 4 and two of 4 by 2.
        const double bottom = std::max(piece.bottom(), hole.bottom());
        const double top = std::min(piece.top(), hole.top());
        keep(piece.left(), piece.bottom(), piece.right(), bottom);
        keep(piece.left(), top, piece.right(), piece.top());
        keep(piece.left(), bottom, hole.left(), top);
        keep(hole.right(), bottom, piece.right(), top);
    }
    return rest;
}

} // namespace

ClippingNode& ClippingNode::setInverted(bool isInverted) {
    inverted = isInverted;
    return *this;
}

Node& ClippingNode::getStencil() {
    if (Node* stencil = getChildByName("stencil"))
        return *stencil;
    // Hidden so that the holes are not drawn themselves; shownPieces asks the holes, not the
    // stencil, whether they are visible.
    return add<Node>().setName("stencil").setVisible(false);
}

void ClippingNode::visit(Canvas& canvas, const DrawState& inherited) {
    if (!isVisible())
        return;
    const DrawState state = stateBelow(inherited);
    for (const Rect& piece : shownPieces(state.transform, canvas.visibleArea())) {
        canvas.pushClip(piece);
        drawWithChildren(canvas, state);
        canvas.popClip();
    }
}

std::vector<Rect> ClippingNode::shownPieces(const Transform& toWorld, const Rect& visibleArea) {
    if (!inverted)
        return {toWorld.bounds({{}, getContentSize()})};
    // Starts from all that can be seen, not from the node's rectangle. Holes that cover it leave
    // no pieces, and nothing is drawn.
    std::vector<Rect> pieces{visibleArea};
    const Transform stencilToWorld = toWorld * getStencil().nodeToParent();
    for (const Node* hole : getStencil().getChildren())
        if (hole->isVisible())
            pieces = without(pieces, stencilToWorld.bounds(hole->getBoundingBox()));
    return pieces;
}

std::unique_ptr<Node> ClippingNode::cloneKind() const {
    auto copy = std::make_unique<ClippingNode>();
    copy->inverted = inverted;
    return copy;
}

} // namespace quillmora

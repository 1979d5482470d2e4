#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// A rectangle of one colour, anchored at its bottom left. The fill is not handed down to children;
/// the node's own colour and opacity are, and they multiply the fill.
class ColorLayer : public Node {
public:
    /// As large as the window.
    explicit ColorLayer(Rgba fill);
    ColorLayer(Rgba fill, Size size) : Node(size), fill(fill) {}

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    std::unique_ptr<Node> cloneKind() const override { return std::make_unique<ColorLayer>(fill); }

private:
    Rgba fill;
};

} // namespace quillmora

#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

struct MaskOptions {
    /// The picture fades from full opacity to this.
    int opacity = 255;
    double fadeSeconds = 0.5;
    /// When a touch ends or is cancelled, with its place in the window.
    std::function<void(Vector2D)> onTouchEnded;
    /// Empty for the dialogs' dimmer.
    std::string frame;
};

/// A dimmer. It swallows every touch that reaches it, anywhere in the window, however faint it is.
class MaskLayer final : public Node {
public:
    explicit MaskLayer(Size size, MaskOptions options = {});

    /// The stretched picture, for whoever fades it later.
    Node& sprite;
};

} // namespace quillmora

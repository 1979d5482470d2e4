#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

using PointHandler = std::function<void(Vector2D worldPoint)>;

/// Hears taps inside the node and lets them through to whatever lies below.
void setTouchEnded(Node& node, Callback onEnd, Callback onBegan = {}, Callback onMove = {});

/// Swallows the touches that `began` claims, or all of them without it. `ended` also hears a
/// cancelled touch.
void setTouchHandler(Node& node, std::function<bool(Vector2D)> began, PointHandler moved = {},
                     PointHandler ended = {});

/// A plain layer with the node's position and name, holding a copy of each of its children.
std::unique_ptr<Node> getCopyNodeFo(const Node& node);

} // namespace quillmora

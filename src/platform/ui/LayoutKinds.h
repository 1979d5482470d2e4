#pragma once

#include "platform/core/Outline.h"
#include "platform/scene/Node.h"

namespace quillmora {

// The kinds of node that a layout may name (docs/formats.md). `room` is the size of the parent.

/// The line's node with its size and the attributes of its own kind, but not yet the other common ones.
std::unique_ptr<Node> makeLayoutKind(const Outline& line, Size room);

void applySize(Node& node, const Outline& line, Size room);

/// Reads a pair such as "50%,100%-60".
Vector2D measure(const Outline& line, std::string_view key, Size room, Vector2D fallback = {});

} // namespace quillmora

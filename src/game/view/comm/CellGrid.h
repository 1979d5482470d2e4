#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// Refills a list with as many copies of a hidden line, "Panel_1" and so on, as `count` cells need.
/// A line's children are its cells, and it must have some; those left over are hidden, and the others
/// given back in order.
std::vector<Node*> fillGrid(Node& list, const Node& lineTemplate, std::size_t count);

} // namespace quillmora

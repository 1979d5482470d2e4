#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// Whether `node` is `ancestor` or lies anywhere below it. Null is inside nothing.
inline bool isInside(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor)
        node = node->getParent();
    return node != nullptr;
}

} // namespace quillmora

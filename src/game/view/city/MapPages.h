#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// The world map as a plain list of pages, filled from the bottom and centred on a level.
std::unique_ptr<Node> createMapPages(int centredLevel);

} // namespace quillmora

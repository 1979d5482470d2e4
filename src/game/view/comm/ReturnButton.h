#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// For the bottom right corner of a scene: "Button_1" closes the clouds over it and leads back to the
/// world map. An empty sound is the usual click.
std::unique_ptr<Node> createReturnButton(Node& scene, std::string sound = {});

} // namespace quillmora

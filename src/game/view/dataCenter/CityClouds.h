#pragma once

#include "platform/animation/Armature.h"

namespace quillmora {

/// The clouds of the way to the world map: one movement closes them over the scene that is left, another
/// opens them over the map. They go on the scene itself, above its six layers, at the window's centre.
Armature& addCityClouds(Node& scene, std::string_view movement);

} // namespace quillmora

#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// Stands the team side by side around the node's origin, playing the movement. The outer heroes
/// stand nearer to the viewer. False when the player has no hero yet.
bool lineUpTeam(Node& ground, std::string_view movement);

} // namespace quillmora

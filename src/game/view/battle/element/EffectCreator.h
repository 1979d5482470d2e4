#pragma once

#include "platform/scene/Node.h"

namespace quillmora::EffectCreator {

/// Plays an effect once and removes it; nothing for an empty name. A name such as "effect_001_2" is a
/// movement of "effect_001"; any other is the effect and its movement alike.
void createEffect(Node& container, std::string_view name, Vector2D position);

} // namespace quillmora::EffectCreator

#pragma once

#include "platform/render/ProgressTimer.h"

namespace quillmora {

/// Puts a full timer of the same picture in the place of a layout's sprite.
inline ProgressTimer& makeTimer(Sprite& sprite, ProgressTimer::Sweep sweep) {
    auto& timer = sprite.getParent()->add<ProgressTimer>(sprite.getPictureName(), sweep);
    timer.setPercentage(100).setPosition(sprite.getPosition());
    sprite.removeFromParent();
    return timer;
}

} // namespace quillmora

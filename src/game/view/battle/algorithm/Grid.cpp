/*
 * Maps positions to grid places, and centres the board in the window.
 */
#include "game/view/battle/algorithm/Grid.h"

#include "platform/core/Engine.h"

namespace quillmora::Grid {

MapCell pointAt(Vector2D position) {
    // Adding half before the floor rounds to the nearest place: 1.6 gives 2, and -0.4 gives 0.
    return {static_cast<int>(std::floor(position.x / Config::Grid_MAX_Pix_Width + 0.5)),
            static_cast<int>(std::floor(position.y / Config::Grid_MAX_Pix_Height + 0.5))};
}

Vector2D origin() {
    constexpr double sinking = 36;
    return {stageSize().width / 2 - centerOf({(firstColumn + lastColumn) / 2, 0}).x,
            Config::BATTLE_SCENE_OFFSET_HEIGHT - sinking};
}

} // namespace quillmora::Grid

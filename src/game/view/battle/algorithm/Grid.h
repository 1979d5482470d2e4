#pragma once

#include "game/data/LevelMap.h"
#include "platform/core/Vector2D.h"

#include <array>

namespace quillmora {

/// The board is 7 columns by 8 rows of the map; the rest is margin.
namespace Grid {

inline constexpr int firstColumn = 2;
inline constexpr int lastColumn = 8;
inline constexpr int columns = lastColumn - firstColumn + 1;
/// The top row, hidden behind the bar, where new pieces are born.
inline constexpr int generationRow = 8;

// Steps to the neighbours.
inline constexpr MapCell up{0, 1};
inline constexpr MapCell right{1, 0};
inline constexpr MapCell down{0, -1};
inline constexpr MapCell left{-1, 0};

inline constexpr std::array<MapCell, 8> Array9{{{-1, 1}, up, {1, 1}, right, {1, -1}, down, {-1, -1}, left}};
inline constexpr std::array Array4{up, right, down, left};

/// In the board node's coordinates.
constexpr Vector2D centerOf(MapCell point) {
    return {point.x * Config::Grid_MAX_Pix_Width, point.y * Config::Grid_MAX_Pix_Height};
}

/// The place whose centre is nearest to a position in the board node.
MapCell pointAt(Vector2D position);

/// Where the board node and its background stand in the window: the middle column is in the middle.
Vector2D origin();

} // namespace Grid
} // namespace quillmora

#pragma once

#include "game/view/battle/algorithm/ElementLayerData.h"

#include <string>

namespace quillmora {

using BoardRows = std::vector<std::string>;

/// A map from a picture of its top left corner: the first sign is the cell (2, 7), and the cells not
/// shown are blocks. The generation row is open.
///
///     P R G B Y  colours     ?  random    .  empty     #  block     D  diamond
///     c m u      crate, mound, rune pot   K  keg   C  chimney   S  sludge   M  pac-man
///     x v h a    red skill pieces: convert, column, row, area
///
/// Between two cells stands a space, `|` (twig), `:` (plank) or `!` (iron). A row of only the signs
/// below belongs to the cells above it.
///
///     - + =      a twig, plank or iron fence on the bottom edge
///     * &        frost, vines
LevelMap mapOf(const BoardRows& rows);

/// Its new pieces are of all five colours, and it pays the rewards of the first group.
ElementLayerData boardOfMap(const LevelMap& map);
ElementLayerData boardOf(const BoardRows& rows);

/// The cell in a column and a row of such a picture, both counted from 0.
ElementData& cellOf(const ElementLayerData& board, int column, int row);
Cells cellsOf(const ElementLayerData& board, const std::vector<MapCell>& columnsAndRows);

/// The pieces of the top left corner, without fences and covers; a later stage shows as `%`.
BoardRows pictureOf(const ElementLayerData& board, int columns, int rows);

} // namespace quillmora

#pragma once

#include "game/const/Config.h"

#include <string>
#include <vector>

namespace quillmora {

class DataValue;

/// A cell of a map's grid; y grows upwards.
struct MapCell {
    int x = 0;
    int y = 0;

    /// The cell of a layer's index. Layers run row by row from the top left.
    static constexpr MapCell at(int index) {
        return {index % Config::Element_Grid_Width,
                Config::Element_Grid_Height - 1 - index / Config::Element_Grid_Width};
    }

    /// The other cells are the margin.
    constexpr bool isOnBoard() const { return x >= 2 && x <= 8 && y >= 1 && y <= 8; }
    constexpr bool operator==(const MapCell&) const = default;
};

/// A level's board as it is laid out. The five layers are equally long, nine or ten rows, and hold
/// a goods id or 0 for each cell.
struct LevelMap {
    std::vector<int> floor;
    /// On the board, pieces and blocks; in the margin, decorations.
    std::vector<int> pieces;
    std::vector<int> bottomFences;
    std::vector<int> rightFences;
    std::vector<int> covers;
    /// The lines that the tutorial has the player draw, the first step's first.
    std::vector<std::vector<MapCell>> guide;
};

/// The map of a level's `mapID`, loaded at first use and kept.
const LevelMap& levelMap(const std::string& mapID);

LevelMap readLevelMap(const DataValue& module);

} // namespace quillmora

#pragma once

#include "game/data/DataTable.h"
#include "game/data/LevelRange.h"

#include <string>

namespace quillmora {

/// A page of the world map.
struct MapRow {
    int id = 0;
    /// With `b`.
    LevelRange scope;
};

/// How one segment of the scrolling map is shifted.
struct MapIslandPosRow {
    int id = 0;
    /// The island of index k moves down by k times its entry.
    std::vector<int> offset;
    /// Lowers the whole segment.
    int mapOffset = 0;
};

/// A kind of node on a page of the map.
struct MapLayerRow {
    int id = 0;
    /// Fixes the drawing order.
    int level = 0;
    /// Its nodes are called this, "_" and a number from 1.
    std::string name;
    bool isClick = false;
    /// It follows the map's perspective.
    bool isScale = false;
    /// It drifts from right to left.
    bool otherEffect = false;
    /// The vertical scale at the top and at the bottom of the screen.
    double mindt = 1;
    double maxdt = 1;
    /// The same for the horizontal scale.
    double Xmindt = 1;
    double Xmaxdt = 1;
};

struct ChapterRow {
    int id = 0;
    /// `b` is the next chapter's `a`.
    LevelRange scope;
    std::string name;
};

const DataTable<MapRow>& mapData();
const DataTable<MapIslandPosRow>& mapIslandPosData();
const DataTable<MapLayerRow>& mapLayerData();
const DataTable<ChapterRow>& chapterData();

} // namespace quillmora

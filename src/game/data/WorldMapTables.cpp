/*
 * Reads the layout of the world map: its pages, the shifts of its segments, its kinds of node and
 * its chapters. Only the pages are tied to the package; an update may replace the others, and two
 * of those must keep a fixed number of rows.
 */
#include "game/data/WorldMapTables.h"

#include "game/data/TableReading.h"

namespace quillmora {

namespace {

// These two counts are enforced by requireRows(), so a table with a row more or less is refused
// before its rows are read. Change a count together with its table.
constexpr std::size_t segmentCount = 15;
constexpr std::size_t nodeKindCount = 7;

MapRow readMap(const DataValue& row) {
    return {.scope = readRange(row["scope"])};
}

MapIslandPosRow readMapIslandPos(const DataValue& row) {
    return {.offset = row["offset"].integers(), .mapOffset = row["mapOffset"].integer()};
}

MapLayerRow readMapLayer(const DataValue& row) {
    // The three flags accept only 0 and 1; a 2 fails instead of counting as true.
    return {.level = row["level"].integer(),
            .name = row["name"].text(),
            .isClick = readFlag(row["isClick"]),
            .isScale = readFlag(row["isScale"]),
            .otherEffect = readFlag(row["otherEffect"]),
            .mindt = row["mindt"].number(),
            .maxdt = row["maxdt"].number(),
            .Xmindt = row["Xmindt"].number(),
            .Xmaxdt = row["Xmaxdt"].number()};
}

ChapterRow readChapter(const DataValue& row) {
    return {.scope = readRange(row["scope"]), .name = row["name"].text()};
}

} // namespace

const DataTable<MapRow>& mapData() {
    return packageTable("game.data.MapData", readMap);
}

const DataTable<MapIslandPosRow>& mapIslandPosData() {
    return updatableTable("game.data.MapIslandPosData", readMapIslandPos, requireRows<segmentCount>);
}

const DataTable<MapLayerRow>& mapLayerData() {
    return updatableTable("game.data.MapLayerData", readMapLayer, requireRows<nodeKindCount>);
}

const DataTable<ChapterRow>& chapterData() {
    return updatableTable("game.data.ChapterData", readChapter);
}

} // namespace quillmora

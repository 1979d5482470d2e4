/*
 * Reads which pieces enter the board and what removing them pays. The first table is the
 * package's, since levels are checked against it; the second may come from an update. Both must
 * name existing goods.
 */
#include "game/data/WidgetTables.h"

#include "game/data/TableReading.h"

namespace quillmora {

namespace {

WidgetGenerateRow readWidgetGenerate(const DataValue& row) {
    // A weight of 0 is accepted here; readGenerationSet() sees to it that a level's set also has a
    // row that can be drawn.
    return {.type = row["type"].integer(),
            .widgetID = readId(row["widgetID"], goodsData()),
            .probability = readAtLeast(row["probability"], 0),
            .minCondition = readAtLeast(row["minCondition"], 0),
            .maxCondition = readAtLeast(row["maxCondition"], 0)};
}

WidgetDropRow readWidgetDrop(const DataValue& row) {
    return {.tollgate = row["tollgate"].integer(),
            .widgetID = readId(row["widgetID"], goodsData()),
            .rewards = readRewards(row["rewards"].items())};
}

} // namespace

const DataTable<WidgetGenerateRow>& widgetGenerate() {
    return packageTable("game.data.WidgetGenerateData", readWidgetGenerate);
}

const DataTable<WidgetDropRow>& widgetDropData() {
    return updatableTable("game.data.WidgetDropData", readWidgetDrop);
}

std::vector<WidgetGenerateRow> generationSet(int type) {
    // The rows are copied in table order, and a set that no row names gives an empty list.
    std::vector<WidgetGenerateRow> rows;
    for (const WidgetGenerateRow& row : widgetGenerate())
        if (row.type == type)
            rows.push_back(row);
    return rows;
}

} // namespace quillmora

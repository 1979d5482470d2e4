/*
 * Reads the levels from the package and checks each against the goods and the generation sets, so
 * that a level that could not be played fails while the table is read. readTollgate() fills the
 * required fields first, then lets readGate() and readGoals() add the optional ones, and lastly
 * lays the row's free tools over a default of none.
 */
#include "game/data/TollgateData.h"

#include "game/const/Config.h"
#include "game/data/TableReading.h"
#include "game/data/WidgetTables.h"

namespace quillmora {

namespace {

/// The level's page and the goals panel have three slots.
constexpr std::size_t mostGoals = 3;

// Each step is the lowest value allowed for the next, and equal steps pass: 3, 3, 5 is accepted,
// while 3, 2, 5 fails at the second.
std::array<int, 3> readRisingThree(const DataValue& value) {
    const auto steps = value.items(3);
    return {readAtLeast(steps[0], 1), readAtLeast(steps[1], steps[0].integer()),
            readAtLeast(steps[2], steps[1].integer())};
}

ScoreRules readScore(const DataValue& score) {
    return {score["base"].integer(), score["step"].integer(), readRisingThree(score["multiple"]),
            readRisingThree(score["star"])};
}

/// Sets the counts that the field gives by goods id, if there is such a field.
void readCounts(const DataValue* field, int least, std::map<int, int>& counts) {
    // Without the field the counts stay as the caller left them, which the defaults for the tools
    // rely on.
    if (field)
        for (const DataValue& entry : field->entries())
            counts[readGoodsKey(entry)] = readAtLeast(entry, least);
}

void readGate(const DataValue& row, TollgateRow& level) {
    if (const DataValue* condition = row.find("condition")) {
        const auto pair = condition->items(2);
        level.condition = RoleCondition{pair[0].integer(), pair[1].integer()};
    }
    if (const DataValue* star = row.find("star"))
        level.star = star->integer();
}

void readGoals(const DataValue& row, TollgateRow& level) {
    readCounts(row.find("target"), 1, level.target);
    if (const DataValue* monsters = row.find("monsterID"))
        level.monsterID = monsters->integers();
    // The list must be read before the count, which it limits. A row without `monsterID` has an
    // empty list, so only 0 passes here.
    if (const DataValue* count = row.find("targetmonster"))
        level.targetmonster = readBetween(*count, 0, static_cast<int>(level.monsterID.size()));
    // All monsters together make one goal: two kinds of goods and five monsters are three goals,
    // but three kinds of goods and one monster are four and fail.
    const std::size_t goals = level.target.size() + (level.targetmonster > 0 ? 1 : 0);
    if (goals == 0 || goals > mostGoals)
        row.fail("must have one to three goals");
}

int readGenerationSet(const DataValue& value) {
    // A row with a limit drops out once the board holds enough of its piece, and one of weight 0
    // cannot be drawn. At least one row with neither handicap keeps a draw possible on every
    // board.
    const auto canAlwaysBeDrawn = [set = value.integer()](const WidgetGenerateRow& row) {
        return row.type == set && row.probability > 0 && row.maxCondition == 0;
    };
    if (std::ranges::none_of(widgetGenerate(), canAlwaysBeDrawn))
        value.fail("must name a set that always has a piece to draw");
    return value.integer();
}

TollgateRow readTollgate(const DataValue& row) {
    TollgateRow level{.sceneID = row["sceneID"].text(),
                      .pointNum = row["pointNum"].integer(),
                      .pointName = row["pointName"].text(),
                      .mapID = row["mapID"].text(),
                      .barID = row["barID"].text(),
                      .power = readAtLeast(row["power"], 0),
                      .moves = readAtLeast(row["moves"], 1),
                      .generate = readGenerationSet(row["generate"]),
                      .widgetDrop = row["widgetDrop"].integer(),
                      .key = readAtLeast(row["key"], 0),
                      .score = readScore(row["score"])};
    readGate(row, level);
    readGoals(row, level);
    // Every tool gets an entry before the row is read, so a row that gives only two brushes ends
    // with 2 for the brush and 0 for the other three.
    for (const int tool :
         {Config::TOOL_RAINBOW_BALL, Config::TOOL_MAGIC_BALL, Config::TOOL_BRUSH, Config::TOOL_BOMB})
        level.tool[tool] = 0;
    readCounts(row.find("tool"), 0, level.tool);
    return level;
}

} // namespace

const DataTable<TollgateRow>& tollgateData() {
    return packageTable("game.data.TollgateData", readTollgate);
}

} // namespace quillmora

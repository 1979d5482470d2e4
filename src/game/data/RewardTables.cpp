/*
 * Loads four tables of rewards: chest settings, chest prizes, sign-in days and star totals. The
 * chest tables come from the package alone, and their rows are linked by `scopeType`; the other
 * two can be updated and so pass a check of the whole table as well.
 */
#include "game/data/RewardTables.h"

#include "game/data/RoleData.h"
#include "game/data/TableReading.h"

namespace quillmora {

namespace {

constexpr std::size_t daysInAWeek = 7;

DropTypeRow readDropType(const DataValue& row) {
    return {.point = readRange(row["point"]),
            .scopeType = row["scopeType"].integer(),
            .diamond = readAtLeast(row["diamond"], 0)};
}

DropRow readDrop(const DataValue& row) {
    // Read before the row is built because it decides which table `type` refers to: with
    // `rwardType` 2, a `type` of 5 is row 5 of the heroes, and with 1 it is goods 5.
    const auto kind = static_cast<PrizeKind>(readBetween(row["rwardType"], 1, 2));
    return {.scopeType = row["scopeType"].integer(),
            .rwardType = kind,
            .type =
                kind == PrizeKind::hero ? readId(row["type"], roleData()) : readId(row["type"], goodsData()),
            .num = readAtLeast(row["num"], 1),
            .weight = readAtLeast(row["weight"], 1),
            .excess = readAtLeast(row["excess"], 0),
            .times = readAtLeast(row["times"], 1)};
}

SignRow readSign(const DataValue& row) {
    // The day is not a field of the module but the row's own id.
    return {.day = row.id(), .type = readId(row["type"], goodsData()), .num = readAtLeast(row["num"], 1)};
}

StarRow readStar(const DataValue& row) {
    return {.starNum = readAtLeast(row["starNum"], 0),
            .goodsID = readId(row["goodsID"], goodsData()),
            .goodsNum = readAtLeast(row["goodsNum"], 1)};
}

void requireList(const DataValue& table) {
    // Called only for the check it makes that the table is a list; the items themselves are not
    // needed.
    table.items();
}

} // namespace

const DataTable<DropTypeRow>& dropTypeData() {
    return packageTable("game.data.DropTypeData", readDropType);
}

const DataTable<DropRow>& dropData() {
    return packageTable("game.data.DropData", readDrop);
}

const DataTable<SignRow>& signData() {
    // One row for each day of the week, no matter which copy is used.
    return updatableTable("game.data.SignData", readSign, requireRows<daysInAWeek>);
}

const DataTable<StarRow>& starData() {
    return updatableTable("game.data.StarData", readStar, requireList);
}

} // namespace quillmora

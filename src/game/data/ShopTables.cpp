/*
 * Reads the two shop tables into typed rows, each at its first request and then kept. The tool
 * shop may be replaced by an update, so its check for the rows that the battle needs runs before a
 * single row is read; the packs always come from the package.
 */
#include "game/data/ShopTables.h"

#include "game/const/Config.h"
#include "game/data/TableReading.h"

namespace quillmora {

namespace {

ToolShopRow readToolShop(const DataValue& row) {
    // Called only for its check that the row's key is a goods id: readRows() fills in `id`
    // afterwards.
    readGoodsKey(row);
    return {.price = readAtLeast(row["price"], 0),
            .num = readAtLeast(row["num"], 1),
            .des = row["des"].text(),
            .icon = row["icon"].text(),
            .type = row.integerOr("type", 0)};
}

/// The battle asks for these prices by id.
void requireBattlePrices(const DataValue& table) {
    for (const int id : {Config::TOOL_MAGIC_BALL, Config::TOOL_BRUSH, Config::TOOL_BOMB, Config::Relive_ID})
        if (!table.find(std::to_string(id)))
            table.fail(fmt::format("lacks the row {}", id));
}

ShopRow readShop(const DataValue& row) {
    // Fields read with integerOr() or textOr() may be left out of a pack, while goods that are
    // listed need an amount of at least 1.
    return {.platform = row["platform"].text(),
            .productId = row["productId"].integer(),
            .type = row["type"].integer(),
            .num = row.integerOr("num", 0),
            .order = row.integerOr("order", 0),
            .icon = row.textOr("icon"),
            .des = row["des"].text(),
            .title = row.textOr("title"),
            .goods = readRewards(row.itemsOf("goods"), "num")};
}

} // namespace

const DataTable<ToolShopRow>& toolShopData() {
    return updatableTable("game.data.ToolShopData", readToolShop, requireBattlePrices);
}

const DataTable<ShopRow>& shopData() {
    return packageTable("game.data.ShopData", readShop);
}

} // namespace quillmora

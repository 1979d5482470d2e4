/*
 * Loads the table of all goods and builds the frame names of their pictures. Rows are read one by
 * one with their ranges checked, then the references between goods are checked over the finished
 * table, which is kept for later calls.
 */
#include "game/data/GoodsData.h"

#include "game/const/ResPath.h"
#include "game/data/SkillData.h"
#include "game/data/TableReading.h"

namespace quillmora {

namespace {

GoodsRow readGoods(const DataValue& row) {
    // Fields read through `textOr` or `integerOr` may be missing from a row; the others must be
    // there.
    return {.widgetID = row["widgetID"].integer(),
            .type = readAtLeast(row["type"], 1),
            .sort = row["sort"].integer(),
            .des = row["des"].text(),
            .picture = row["picture"].text(),
            .pictureLight = row.textOr("pictureLight"),
            .eliminable = readBetween(row["eliminable"], 1, 2),
            .connect = readBetween(row["connect"], 1, 2),
            .fall = readFlag(row["fall"]),
            .conver = row.integerOr("conver", 0),
            .bombConver = row.integerOr("bombConver", 0),
            .skill = row.integerOr("skill", 0) == 0 ? 0 : readId(row["skill"], skillData()),
            .triggerEffect = row.textOr("triggerEffect"),
            .sound = row.textOr("sound"),
            .idle = row.textOr("idle"),
            .click = row.textOr("click"),
            .fly = row.textOr("fly"),
            .attack = row.textOr("attack"),
            .click_sound = row.textOr("click_sound"),
            .fly_sound = row.textOr("fly_sound"),
            .Description = row.textOr("Description"),
            .EffectAddition = row.integerOr("EffectAddition", 0)};
}

DataTable<GoodsRow> readGoodsTable() {
    constexpr std::string_view module = "game.data.GoodsData";
    const DataValue rows = packageDataModule(module);
    DataTable<GoodsRow> table = readRows(module, rows, readGoods);
    // A row may turn into one that stands later in the module, so these ids can be checked only
    // once the whole table exists. The result of `readId` is dropped because the call serves only
    // as a check; 0 means no successor and is skipped.
    for (const DataValue& row : rows.entries())
        for (const std::string_view next : {"conver", "bombConver"})
            if (row.integerOr(next, 0) != 0)
                readId(row[next], table);
    return table;
}

} // namespace

std::string GoodsRow::frame() const {
    return Prefix::PREBATTLE_PICTURE + picture + PNG;
}

std::string GoodsRow::litFrame() const {
    // Goods without a lit picture show the plain one, so callers need not test for it.
    return pictureLight.empty() ? frame() : Prefix::PREBATTLE_PICTURE + pictureLight + PNG;
}

const DataTable<GoodsRow>& goodsData() {
    return keptTable<GoodsRow>(readGoodsTable);
}

} // namespace quillmora

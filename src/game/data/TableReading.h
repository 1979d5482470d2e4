#pragma once

#include "game/data/GoodsData.h"
#include "game/data/LevelRange.h"
#include "platform/core/Engine.h"
#include "platform/storage/DataModule.h"

#include <optional>

namespace quillmora {

// What the readers of the tables share. Only they include this.

/// `readRow` makes all of a row but its id.
template <class Row>
DataTable<Row> readRows(std::string_view module, const DataValue& table, Row (*readRow)(const DataValue&)) {
    std::vector<Row> rows;
    for (const DataValue& entry : table.entries()) {
        rows.push_back(readRow(entry));
        rows.back().id = entry.id();
    }
    return {module, std::move(rows)};
}

/// The engine's one table of these rows, which `read` makes when it is first asked for.
template <class Row, class Reader>
const DataTable<Row>& keptTable(Reader read) {
    auto& kept = service<std::optional<DataTable<Row>>>();
    if (!kept)
        kept = read();
    return *kept;
}

/// A table that the save or the program depends on, and that no update replaces.
template <class Row>
const DataTable<Row>& packageTable(std::string_view module, Row (*readRow)(const DataValue&)) {
    return keptTable<Row>([=] { return readRows(module, packageDataModule(module), readRow); });
}

/// A table that an update may replace. `check` throws for one that does not fit the package as a whole.
template <class Row>
const DataTable<Row>& updatableTable(std::string_view module, Row (*readRow)(const DataValue&),
                                     void (*check)(const DataValue&) = nullptr) {
    return keptTable<Row>([=] {
        return readDataModule(module, [=](const DataValue& table) {
            if (check)
                check(table);
            return readRows(module, table, readRow);
        });
    });
}

/// The value as the id of a row of `table`.
template <class Row>
int readId(const DataValue& value, const DataTable<Row>& table) {
    if (!table.contains(value.integer()))
        value.fail(fmt::format("names {}, which has no row", value.integer()));
    return value.integer();
}

/// The entry's key as a goods id.
int readGoodsKey(const DataValue& entry);
int readBetween(const DataValue& value, int lowest, int highest);
int readAtLeast(const DataValue& value, int lowest);
/// 0 or 1.
bool readFlag(const DataValue& value);
LevelRange readRange(const DataValue& value);
/// Pairs of a goods `id` and the field `amount`.
std::vector<Reward> readRewards(std::span<const DataValue> list, std::string_view amount = "count");
/// An error unless the table has the rows 1 to `count`, and no others.
template <std::size_t count>
void requireRows(const DataValue& table) {
    table.items(count);
}

} // namespace quillmora

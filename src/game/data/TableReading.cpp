/*
 * Checks single values for the table readers: each function returns the value it was given, or
 * fails on the entry at fault so that the error can tell where it lies.
 */
#include "game/data/TableReading.h"

namespace quillmora {

int readGoodsKey(const DataValue& entry) {
    if (!goodsData().contains(entry.id()))
        entry.fail("is no goods id");
    return entry.id();
}

int readBetween(const DataValue& value, int lowest, int highest) {
    if (value.integer() < lowest || value.integer() > highest)
        value.fail(fmt::format("must lie between {} and {}", lowest, highest));
    return value.integer();
}

int readAtLeast(const DataValue& value, int lowest) {
    if (value.integer() < lowest)
        value.fail(fmt::format("must be at least {}", lowest));
    return value.integer();
}

bool readFlag(const DataValue& value) {
    return readBetween(value, 0, 1) == 1;
}

LevelRange readRange(const DataValue& value) {
    const int first = value["a"].integer();
    // The end may equal the start but not precede it: 5 to 5 passes, 5 to 4 fails.
    return {first, readAtLeast(value["b"], first)};
}

std::vector<Reward> readRewards(std::span<const DataValue> list, std::string_view amount) {
    std::vector<Reward> rewards;
    // Goods listed twice stay two rewards; their amounts are not added up.
    for (const DataValue& entry : list)
        rewards.push_back({readId(entry["id"], goodsData()), readAtLeast(entry[amount], 1)});
    return rewards;
}

} // namespace quillmora

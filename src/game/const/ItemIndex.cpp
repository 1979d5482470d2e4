/*
 * Turns the named goods keys into numbers through a map that is read on first use and replaced by
 * load().
 */
#include "game/const/ItemIndex.h"

#include "game/const/Loaded.h"
#include "platform/storage/DataModule.h"

#include <map>

namespace quillmora::ItemIndex {

namespace {

std::map<std::string_view, int> readIds() {
    return readDataModule("game.data.ItemIndexData", [](const DataValue& module) {
        std::map<std::string_view, int> ids;
        // A key left out of this list makes at() in the conversion below throw std::out_of_range,
        // so a new constant must be added here too.
        for (const Key& key : {Diamond, Interchange, Eliminate, Brush, Bomb, Relive_ID})
            ids[key.name] = module[key.name].integer();
        return ids;
    });
}

} // namespace

Key::operator int() const {
    return Loaded<readIds>::get().at(name);
}

void load() {
    Loaded<readIds>::reload();
}

} // namespace quillmora::ItemIndex

/*
 * Turns names into texts from five data modules, each read when a name of it is first asked for
 * and then kept in one shared `LoadedTexts`. `TextKey::text` relies on `findText`, which calls
 * `loadTextTable` for a table not yet present; calling that function directly replaces a table
 * already loaded.
 */
#include "game/const/TextKey.h"

#include "game/const/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/storage/DataModule.h"

#include <array>
#include <map>

namespace quillmora {

namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

struct LoadedTexts {
    std::map<TextTable, Texts> tables;
};

std::string_view moduleOf(TextTable table) {
    // In the order of the `TextTable` enumerators, whose values index this array. `at` throws for
    // an enumerator added without a module here.
    constexpr std::array modules{"game.data.LanguageData", "game.data.SoundData", "game.const.ResPath",
                                 "game.data.CsbsData", "game.data.PictureData"};
    return modules.at(static_cast<std::size_t>(table));
}

Texts readTexts(const DataValue& module) {
    Texts texts;
    for (const DataValue& entry : module.entries())
        texts.emplace(entry.key(), entry.text());
    return texts;
}

Texts readTable(TextTable table) {
    Texts packaged = readTexts(packageDataModule(moduleOf(table)));
    if (table == TextTable::language) {
        // `emplace` adds the address only if the module has no such entry.
        packaged.emplace("Game_Email_Number", BuildSettings::contactEmail);
        return packaged;
    }
    // With fewer than two copies of the module's file there is no update to combine with the
    // package.
    if (files().findAll(dataModuleFile(moduleOf(table))).size() < 2)
        return packaged;
    // The program asks for every name of the package, so those that an update leaves out stay.
    Texts updated = readDataModule(moduleOf(table), readTexts);
    // `merge` moves over only the names that `updated` lacks: with A and B packaged and a new A in
    // the update, the result has the new A and the packaged B.
    updated.merge(packaged);
    return updated;
}

} // namespace

void loadTextTable(TextTable table) {
    service<LoadedTexts>().tables[table] = readTable(table);
}

const std::string& findText(TextTable table, std::string_view name) {
    // Static, so that the reference returned for a missing name stays valid.
    static const std::string none;
    const auto& tables = service<LoadedTexts>().tables;
    if (!tables.contains(table))
        loadTextTable(table);
    const Texts& texts = tables.at(table);
    const auto found = texts.find(name);
    return found == texts.end() ? none : found->second;
}

const std::string& TextKey::text() const {
    const std::string& found = findText(table, name);
    if (found.empty())
        logError("{} has no entry {}", moduleOf(table), name);
    return found;
}

} // namespace quillmora

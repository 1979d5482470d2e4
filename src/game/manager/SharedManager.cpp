/*
 * Keeps the save as a map of live entries and writes each one to the key-value store with its name
 * and its JSON text both in Base64. Loading puts the default in place first and lays the stored
 * value over it. Reads and saves look entries up through `findEntry`, which loads the save when
 * the map is still empty. The hero list is rebuilt from the pet entries after loading and after
 * `saveJson` on pet records, but not by `saveData`.
 */
#include "game/manager/SharedManager.h"

#include "game/audio/Audio.h"
#include "game/data/TollgateData.h"
#include "game/manager/Base64.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SceneManager.h"
#include "platform/core/Engine.h"
#include "platform/storage/DataModule.h"
#include "platform/storage/KeyValueStore.h"

namespace quillmora {

namespace {

/// Under a plain key that no encoded name can equal, and never over an earlier one.
std::string keepAside(std::string_view name, std::string stored) {
    // The dots keep the key apart, as the Base64 alphabet has none. Numbers count from 1 to the
    // first free key: with "damaged.x.1" taken, the next value of x goes to "damaged.x.2".
    std::string key;
    int number = 0;
    do
        key = fmt::format("damaged.{}.{}", name, ++number);
    while (keyValueStore().getString(key));
    keyValueStore().setString(key, std::move(stored));
    return key;
}

} // namespace

void SharedManager::init() {
    const DataValue defaults = packageDataModule("game.data.UserData");
    for (const DataValue& field : defaults["1"].entries())
        load(field.key(), fromDefault(field));
    // Each level has an entry under its id in decimal digits, so level 12 is the entry "12".
    for (const TollgateRow& level : tollgateData())
        load(std::to_string(level.id), Config::POINT_DATA_DUALFT);
    // Needs the pet entries, so it follows the loading. The map is no longer empty by then, so
    // these reads do not start `init` again.
    registerHeroes();
    audio().bgm = readData(Config::bgm);
    audio().sound = readData(Config::sound);
}

void SharedManager::start() {
    const TutorialProgress& tutorials = readData(Config::Events);
    const bool hasSeenStory = tutorials.contains("city") && tutorials.at("city") != 0;
    const int point = readData(Config::POINT);
    global().lastPoint = point;
    // The unseen story comes first, even for a player who holds a key.
    if (!hasSeenStory)
        sceneManager().changeScene(Scene::Drama);
    else if (isOnTheWayToTheChests(point))
        sceneManager().changeScene(Scene::Key);
    else
        sceneManager().changeScene(Scene::City);
}

bool SharedManager::isOnTheWayToTheChests(int point) {
    // Until the map has a way to the chests, a key is won in a battle, whose win scene leads on to them,
    // and the chest room keeps a player who holds one. Held at start, it was left on that way by quitting,
    // and the first one holds the hero whom the next level's lesson is about.
    return point > Config::FIRST_POINT && point <= Config::OPEN_KEY_POINT && readData(Config::KEY) > 0;
}

// The level table is asked first because the read of a missing entry throws instead of falling
// back.
PointRecord SharedManager::readData(int levelId, PointRecord fallback) {
    return tollgateData().contains(levelId) ? readData(SaveEntry<PointRecord>{std::to_string(levelId)})
                                            : fallback;
}

void SharedManager::saveData(int levelId, PointRecord record, bool flush) {
    saveData(SaveEntry<PointRecord>{std::to_string(levelId)}, record, flush);
}

void SharedManager::flush() {
    keyValueStore().flush();
}

std::string SharedManager::readJson(std::string_view name) {
    return toJsonText(liveEntry(name));
}

// The text is parsed before the assignment, so one that fails to parse leaves both the live value
// and the stored one as they were.
void SharedManager::saveJson(std::string_view name, std::string_view json) {
    SaveValue& entry = liveEntry(name);
    entry = fromJsonText(name, json);
    store(name, true);
    if (std::holds_alternative<PetRecords>(entry))
        registerHeroes();
}

SaveValue& SharedManager::liveEntry(std::string_view name) {
    SaveValue* const found = findEntry(name);
    if (!found)
        throw Error("the save has no entry {}", name);
    return *found;
}

SaveValue* SharedManager::findEntry(std::string_view name) {
    if (live.empty())
        init();
    const auto found = live.find(name);
    return found == live.end() ? nullptr : &found->second;
}

// Without a stored value the default stays in memory only, until something saves the entry.
void SharedManager::load(const std::string& name, SaveValue defaultValue) {
    live[name] = std::move(defaultValue);
    const std::optional<std::string> stored = keyValueStore().getString(Base64::to_base64(name));
    if (!stored)
        return;
    try {
        // If decoding or parsing throws, the assignment does not happen and the default set above
        // remains.
        live[name] = fromJsonText(name, Base64::from_base64(*stored));
    } catch (const Error& error) {
        logError("the saved entry {} is damaged and is kept as {}: {}", name, keepAside(name, *stored),
                 error.what());
        // Writes the default over the damaged text, so it must come after `keepAside` has copied
        // that text.
        store(name, true);
    }
}

// Stores what the map holds now, so a new value has to be in the map before this call.
void SharedManager::store(std::string_view name, bool flush) {
    keyValueStore().setString(Base64::to_base64(name), Base64::to_base64(toJsonText(liveEntry(name))));
    if (flush)
        this->flush();
}

void SharedManager::registerHeroes() {
    // Cleared first, so that registering again does not list a hero twice.
    roleDataManager().clear();
    for (int type = 1; type <= Config::DATA_PETTYPE_COUNT; ++type)
        for (const PetRecord& pet : readData(Config::pet(type)))
            roleDataManager().createRoleData(pet.id, pet.type, pet.isEmbattled());
}

SharedManager& sharedManager() {
    return service<SharedManager>();
}

} // namespace quillmora

#pragma once

#include "game/const/Config.h"
#include "game/manager/SaveValue.h"

#include <type_traits>

namespace quillmora {

/// The save: the player's whole state, held in memory and written through to the key-value store
/// one entry at a time.
class SharedManager {
public:
    /// Loads every entry, registers the owned heroes and sets the audio switches; the first read or
    /// save does so if nothing has. A damaged entry is logged, kept aside and replaced by its default.
    void init();
    /// Changes to the first real scene: the story until the map's tutorial has moved on, then the map,
    /// or the chests while a key waits for one that the map does not offer yet.
    void start();

    /// The live value. A change to it is stored only by `saveData`.
    template <class Value>
    Value& readData(SaveEntry<Value> entry) {
        return std::get<Value>(liveEntry(entry.name));
    }

    /// The live value, or `fallback` when the save has no entry of that name.
    template <class Value>
    Value readData(SaveEntry<Value> entry, const std::type_identity_t<Value>& fallback) {
        const SaveValue* const found = findEntry(entry.name);
        return found ? std::get<Value>(*found) : fallback;
    }

    /// Only a flush makes it outlast a crash.
    template <class Value>
    void saveData(SaveEntry<Value> entry, const std::type_identity_t<Value>& value, bool flush = false) {
        readData(entry) = value;
        store(entry.name, flush);
    }

    /// A level's record; `fallback` for an id that is no level's.
    PointRecord readData(int levelId, PointRecord fallback = Config::POINT_DATA_DUALFT);
    void saveData(int levelId, PointRecord record, bool flush = false);

    void flush();

    /// For the console: any entry by its stored name. An unknown name or a wrong shape is an error.
    std::string readJson(std::string_view name);
    void saveJson(std::string_view name, std::string_view json);

private:
    SaveValue& liveEntry(std::string_view name);
    /// Null for a name that the save lacks.
    SaveValue* findEntry(std::string_view name);
    void load(const std::string& name, SaveValue defaultValue);
    void store(std::string_view name, bool flush);
    void registerHeroes();
    bool isOnTheWayToTheChests(int point);

    std::map<std::string, SaveValue, std::less<>> live;
};

SharedManager& sharedManager();

} // namespace quillmora

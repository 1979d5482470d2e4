#include "platform/storage/KeyValueStore.h"

#include "platform/core/Engine.h"
#include "platform/storage/Database.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace quillmora {

namespace fs = std::filesystem;

/// The system lets go of the lock when the process ends, so a crash leaves nothing stale.
class KeyValueStore::FolderLock {
public:
    explicit FolderLock(const std::string& folder) {
        std::error_code reportedBelow;
        fs::create_directories(folder, reportedBelow);
        descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            throw Error("cannot open the save folder {}", folder);
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw SaveInUse("another copy of the game is using the save in {}", folder);
        }
    }
    ~FolderLock() { close(descriptor); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

KeyValueStore::KeyValueStore()
    : path(device().writablePath + fileName), lock(std::make_unique<FolderLock>(device().writablePath)) {
    if (!fs::exists(path))
        return;
    try {
        load();
    } catch (const DamagedDatabase& error) {
        logError("the save is damaged and is moved aside: {}", error.what());
        moveAside();
    }
}

KeyValueStore::~KeyValueStore() {
    flush();
}

std::optional<std::string> KeyValueStore::getString(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void KeyValueStore::setString(const std::string& key, std::string value) {
    if (getString(key) == value)
        return;
    values[key] = std::move(value);
    unflushed.insert(key);
}

void KeyValueStore::flush() {
    if (unflushed.empty())
        return;
    try {
        if (!database)
            open();
        database->transaction([this] {
            database->run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
            for (const std::string& key : unflushed)
                database->run("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, values.at(key)});
        });
        unflushed.clear();
    } catch (const Error& error) {
        logError("the save could not be written: {}", error.what());
    }
}

void KeyValueStore::open() {
    database = std::make_unique<Database>(path);
}

void KeyValueStore::load() {
    open();
    database->checkIntegrity();
    // A process killed during its first flush leaves a file without the table.
    if (database->run("SELECT name FROM sqlite_schema WHERE name = 'entries'").empty())
        return;
    for (Database::Row& row : database->run("SELECT key, value FROM entries"))
        values[row[0]] = std::move(row[1]);
}

void KeyValueStore::moveAside() {
    database.reset();
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    fs::rename(path, aside);
    if (fs::exists(path + "-wal"))
        fs::rename(path + "-wal", aside + "-wal");
}

KeyValueStore& keyValueStore() {
    return service<KeyValueStore>();
}

} // namespace quillmora

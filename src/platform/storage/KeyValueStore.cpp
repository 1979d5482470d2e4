/*
 * Keeps every entry in memory and uses the file only to load and to flush. Construction takes the
 * folder's lock, then reads the entries into `values`; from there getString looks only in memory,
 * and setString notes changed keys in `unflushed` until flush writes those in one transaction. The
 * lock is taken before the file is first read, and the writing connection is opened only by the
 * first flush that has something to write.
 */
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
        descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            throw Error("cannot open the save folder {}", folder);
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // No destructor runs for an object whose constructor throws, so the descriptor has to
            // be closed here.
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

KeyValueStore::KeyValueStore() : folder(device().writablePath), path(folder + fileName) {
    std::error_code reason;
    if (fs::create_directories(folder, reason); reason) {
        logError("the save folder {} cannot be made: {}", folder, reason.message());
        return;
    }
    lock = std::make_unique<FolderLock>(folder);
    if (!fs::exists(path))
        return;
    // Only damage is handled. Any other error leaves the constructor, and then no destructor
    // flushes over a save that could not be read.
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
    // A missing key differs from every text, so setting it to the empty text still stores an
    // entry.
    if (getString(key) == value)
        return;
    values[key] = std::move(value);
    unflushed.insert(key);
}

void KeyValueStore::flush() {
    if (unflushed.empty())
        return;
    try {
        if (!lock)
            throw Error("there is no folder {}", folder);
        if (!database)
            database = std::make_unique<Database>(path);
        database->transaction([this] {
            database->run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
            for (const std::string& key : unflushed)
                database->run("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, values.at(key)});
        });
        // Reached only when the transaction did not throw; after a failure the keys stay noted for
        // the next flush.
        unflushed.clear();
    } catch (const Error& error) {
        logError("the save could not be written: {}", error.what());
        // It may have been opened while it could only be read.
        database.reset();
    }
}

void KeyValueStore::load() {
    Database saved(path, Database::Access::readOnly);
    saved.checkIntegrity();
    // A process killed during its first flush leaves a file without the table.
    if (saved.run("SELECT name FROM sqlite_schema WHERE name = 'entries'").empty())
        return;
    // All rows are fetched before the first is stored, so damage met while reading leaves `values`
    // empty.
    for (Database::Row& row : saved.run("SELECT key, value FROM entries"))
        values[row[0]] = std::move(row[1]);
}

void KeyValueStore::moveAside() {
    std::string aside;
    // Takes the first free number: with "save.db.damaged-1" there already, the name ends in
    // "damaged-2".
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    std::error_code reason;
    // SQLite finds its write-ahead log by the name of the database, so the log has to follow under
    // the matching name and not stay beside a new save.
    if (fs::rename(path, aside, reason); reason)
        logError("the damaged save cannot be moved: {}", reason.message());
    else if (fs::exists(path + "-wal"))
        fs::rename(path + "-wal", aside + "-wal");
}

KeyValueStore& keyValueStore() {
    return service<KeyValueStore>();
}

} // namespace quillmora

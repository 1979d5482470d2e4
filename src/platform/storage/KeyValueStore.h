#pragma once

#include "platform/core/Error.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace quillmora {

class Database;

/// Another copy of the game holds the save.
struct SaveInUse : Error {
    using Error::Error;
};

/// Texts under text keys, kept in the writable folder. Whenever the process ends, and however, the
/// file holds the last flush whole. It flushes once more when it is destroyed.
class KeyValueStore {
public:
    /// In the writable folder. The names of its log and of damaged copies begin the same.
    static constexpr const char* fileName = "save.db";

    /// A damaged file is moved aside and the store starts empty. A folder that cannot be written only
    /// makes the flushes fail. Throws SaveInUse, or an error for a save that is there and cannot be read.
    KeyValueStore();
    ~KeyValueStore();

    std::optional<std::string> getString(const std::string& key) const;
    void setString(const std::string& key, std::string value);
    /// Commits what was set. A failure is logged, and the next flush tries again.
    void flush();

private:
    class FolderLock;

    void load();
    void moveAside();

    std::string folder;
    std::string path;
    /// Null when the folder could not be made.
    std::unique_ptr<FolderLock> lock;
    /// Null until there is something to write.
    std::unique_ptr<Database> database;
    std::map<std::string, std::string> values;
    std::set<std::string> unflushed;
};

KeyValueStore& keyValueStore();

} // namespace quillmora

#pragma once

#include "platform/core/Error.h"
#include "platform/core/Subscription.h"

#include <string>
#include <vector>

struct sqlite3;

namespace quillmora {

/// The file is not a sound database, as opposed to one that cannot be reached just now.
struct DamagedDatabase : Error {
    using Error::Error;
};

/// An SQLite file that one process has to itself. Every failure is an Error.
class Database {
public:
    /// Each column as text; NULL is the empty text.
    using Row = std::vector<std::string>;

    enum class Access { readWrite, readOnly };

    /// Reading only needs no right or room to write, not even beside the file.
    explicit Database(std::string file, Access access = Access::readWrite);

    /// Runs one statement. Values reach it only through `bound`, one for each "?".
    std::vector<Row> run(const char* text, std::initializer_list<std::string_view> bound = {});
    /// All that `body` writes, or nothing when it throws.
    void transaction(const Callback& body);
    void checkIntegrity();

private:
    void check(int status) const;

    std::string path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace quillmora

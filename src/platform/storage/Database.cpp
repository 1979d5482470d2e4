#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <filesystem>

namespace quillmora {
namespace {

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

/// SQLite would make a log beside the file, unless it is told that the file never changes. A log that
/// is there holds the last commits, and must be read.
std::string readOnlyUri(const std::string& path) {
    std::string uri = "file:";
    for (const char letter : path)
        uri += fmt::format("%{:02x}", static_cast<unsigned char>(letter));
    return uri + (std::filesystem::exists(path + "-wal") ? "?vfs=unix-none" : "?immutable=1");
}

} // namespace

Database::Database(std::string file, Access access)
    : path(std::move(file)), connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = access == Access::readWrite
                           ? sqlite3_open(path.c_str(), &opened)
                           : sqlite3_open_v2(readOnlyUri(path).c_str(), &opened,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    connection.reset(opened);
    check(status);
    run("PRAGMA locking_mode = EXCLUSIVE");
    if (access == Access::readOnly)
        return;
    // With a write-ahead log a commit is atomic without waiting for the disk, so it costs no frame.
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_mode = WAL");
}

std::vector<Database::Row> Database::run(const char* text, std::initializer_list<std::string_view> bound) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection.get(), text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int place = 0;
    for (const std::string_view value : bound)
        check(sqlite3_bind_text(statement, ++place, value.empty() ? "" : value.data(),
                                static_cast<int>(value.size()), SQLITE_STATIC));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(currentRow(statement));
    check(status);
    return rows;
}

void Database::transaction(const Callback& body) {
    run("BEGIN IMMEDIATE");
    try {
        body();
        run("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back already and refuses this, which is as good.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::checkIntegrity() {
    const std::string verdict = run("PRAGMA integrity_check(1)").at(0).at(0);
    if (verdict != "ok")
        throw DamagedDatabase("{}: {}", path, verdict);
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE)
        return;
    // The statements are the program's own, so the generic error means a mangled header or schema.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR)
        throw DamagedDatabase("{}: {}", path, sqlite3_errmsg(connection.get()));
    throw Error("{}: {}", path, sqlite3_errmsg(connection.get()));
}

} // namespace quillmora

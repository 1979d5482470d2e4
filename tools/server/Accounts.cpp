/*
 * Answers game requests from two database tables, which hold all state between calls. answer lets
 * replyTo pick a handler by category and first value, then adds that value to the reply. The
 * second value names the account, which must exist before any handler but accountOf runs; the
 * third, where one is needed, is the payload. Unknown players, repeated friends and full lists
 * return an err code, while a request of the wrong shape throws MalformedMessage.
 */
#include "Accounts.h"

namespace quillmora {
namespace {

/// A request's category and type.
using Code = std::pair<int, int>;

constexpr Code accountNumber{3, 1};
constexpr Code accountInfo{5, 1};
constexpr Code accountName{5, 2};
constexpr Code friendRequest{6, 1};
constexpr Code friendInfo{6, 3};
constexpr Code friendNotice{6, 4};

constexpr int alreadyFriends = 5;
constexpr int tooManyFriends = 6;
constexpr int noSuchPlayer = 7;

/// In bytes. With these two the longest friend list still fits one frame.
constexpr std::size_t longestName = 64;
constexpr std::size_t mostFriends = 300;

constexpr int firstLevel = 1001;
constexpr int mostLevels = 9000;
constexpr int starsPerLevel = 3;

// A short request ends here as MalformedMessage instead of an index past the end.
const WireValue& valueOf(const Message& request, std::size_t place) {
    if (place >= request.values.size())
        throw MalformedMessage("the request has too few values");
    return request.values[place];
}

/// A snapshot lists only the levels that lack a star.
int starTotal(const WireValue& stage) {
    // Levels count from 1001, so a cur_stage of 1010 means 10 levels and at most 30 stars; entries
    // of 2 and 0 stars take off 1 and 3, leaving 26.
    const int levels = stage["cur_stage"].count() - firstLevel + 1;
    const WireValue::Record& unfinished = stage["no_star3"].record();
    if (levels < 1 || levels > mostLevels || std::ssize(unfinished) > levels)
        throw MalformedMessage("the snapshot's levels do not add up");
    int total = levels * starsPerLevel;
    for (const auto& [level, stars] : unfinished)
        total -= starsPerLevel - std::min(stars.count(), starsPerLevel);
    return total;
}

} // namespace

Accounts::Accounts(const std::string& databaseFile) : database(databaseFile) {
    // UNIQUE on device is what accountOf's insert relies on; level and stars stay NULL until the
    // first snapshot.
    database.run("CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, device TEXT UNIQUE NOT NULL,"
                 " nickname TEXT, level INTEGER, stars INTEGER, snapshot BLOB)");
    database.run(
        "CREATE TABLE IF NOT EXISTS friends (account TEXT, friend TEXT, PRIMARY KEY (account, friend))");
}

Message Accounts::answer(const Message& request) {
    Reply reply = replyTo(request);
    reply["type"] = valueOf(request, 0);
    return {request.category, {std::move(reply)}};
}

Accounts::Reply Accounts::replyTo(const Message& request) {
    const Code code{request.category, valueOf(request, 0).count()};
    // This one comes before the check for an account, since a new device has none yet.
    if (code == accountNumber)
        return accountOf(valueOf(request, 2).text(2 * longestName));

    const std::string& account = valueOf(request, 1).text(longestName);
    if (!exists(account))
        return {{"err", noSuchPlayer}};
    if (code == accountInfo)
        return keepSnapshot(account, valueOf(request, 2));
    if (code == accountName)
        return rename(account, valueOf(request, 2).text(longestName));
    if (code == friendRequest)
        return addFriend(account, valueOf(request, 2).text(longestName));
    if (code == friendInfo)
        return friendsOf(account);
    if (code == friendNotice)
        return {};
    throw MalformedMessage("there is no request {}, {}", code.first, code.second);
}

// A known device makes the insert do nothing, so it gets its old id back. A new one gets 100001
// plus the highest rowid: 100001 in an empty table, then 100002.
Accounts::Reply Accounts::accountOf(const std::string& device) {
    // Ids are short because players type them.
    database.run("INSERT OR IGNORE INTO accounts (id, device)"
                 " SELECT 100001 + coalesce(max(rowid), 0), ? FROM accounts",
                 {device});
    return {{"userid", database.run("SELECT id FROM accounts WHERE device = ?", {device}).at(0).at(0)}};
}

Accounts::Reply Accounts::rename(const std::string& account, const std::string& nickname) {
    database.run("UPDATE accounts SET nickname = ? WHERE id = ?", {nickname, account});
    return {};
}

Accounts::Reply Accounts::keepSnapshot(const std::string& account, const WireValue& snapshot) {
    const WireValue& stage = snapshot["stage"];
    // All values are read and checked before the update runs, so a malformed snapshot changes
    // nothing. Level and stars get columns of their own, which spares friendsOf from unpacking the
    // blob.
    database.run(
        "UPDATE accounts SET nickname = ?, level = ?, stars = ?, snapshot = CAST(? AS BLOB) WHERE id = ?",
        {snapshot["nickname"].text(longestName), std::to_string(stage["cur_stage"].count()),
         std::to_string(starTotal(stage)), packValues({&snapshot, 1}), account});
    return {};
}

Accounts::Reply Accounts::addFriend(const std::string& account, const std::string& other) {
    if (other == account || !exists(other))
        return {{"err", noSuchPlayer}};
    // Tested before the limit, so a repeated request on a full list still gets alreadyFriends.
    if (!database.run("SELECT 1 FROM friends WHERE account = ? AND friend = ?", {account, other}).empty())
        return {{"err", alreadyFriends}};
    if (database.run("SELECT 1 FROM friends WHERE account = ?", {account}).size() >= mostFriends)
        return {{"err", tooManyFriends}};
    // The friendship goes one way: the other player's list stays as it is.
    database.run("INSERT INTO friends VALUES (?, ?)", {account, other});
    return {};
}

Accounts::Reply Accounts::friendsOf(const std::string& account) {
    WireValue::Record friends;
    for (const Database::Row& row : database.run(
             "SELECT id, nickname, level, stars FROM friends JOIN accounts ON id = friend WHERE account = ?",
             {account})) {
        WireValue::Record entry;
        if (!row[1].empty())
            entry["nickname"] = row[1];
        // keepSnapshot writes level and stars together, so one test covers both; std::stoi would
        // throw on an empty text.
        if (!row[2].empty()) {
            entry["cur_stage"] = std::stoi(row[2]);
            entry["star"] = std::stoi(row[3]);
        }
        friends[row[0]] = std::move(entry);
    }
    return {{"friends", std::move(friends)}};
}

bool Accounts::exists(const std::string& account) {
    return !database.run("SELECT 1 FROM accounts WHERE id = ?", {account}).empty();
}

} // namespace quillmora

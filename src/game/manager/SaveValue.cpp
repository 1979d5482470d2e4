/*
 * Turns the entries of the save into JSON text and back. On the way in, `readEntry` picks the
 * shape from the entry's name, and the readers under it check every number's range, so damaged
 * data ends in an error and not in a wrong value. On the way out, `Writer` picks the shape from
 * the type that the variant holds. Defaults are first turned into JSON and then take the same way
 * in as saved text, so both obey the same rules. A change to a record's fields has to be made in
 * its reader and its writer alike.
 */
#include "game/manager/SaveValue.h"

#include "game/const/Config.h"
#include "game/data/RoleData.h"
#include "platform/storage/DataValue.h"

#include <ctime>
#include <nlohmann/json.hpp>
#include <set>

namespace quillmora {

namespace {

using Json = nlohmann::json;

/// JSON readers round whole numbers beyond this.
constexpr SavedTime largestTime = SavedTime{1} << 53;
// `std::tm` counts years from here: 2024 is held as 124.
constexpr int firstYear = 1900;

// Goes through `double` so that 5.0 is accepted as 5, while 5.5 is refused. The limits in use, up
// to 2 to the power of 53, are exact in a `double`.
template <class Whole>
Whole wholeNumber(const Json& json, Whole lowest, Whole highest) {
    // NaN stands for anything that is not a number. It is unequal even to itself, so the first
    // test below refuses it.
    const double value = json.is_number() ? json.get<double>() : std::nan("");
    if (value != std::floor(value) || value < static_cast<double>(lowest) ||
        value > static_cast<double>(highest))
        throw Error("a whole number from {} to {} is expected", lowest, highest);
    return static_cast<Whole>(value);
}

int count(const Json& json) {
    return wholeNumber(json, 0, std::numeric_limits<int>::max());
}

SavedTime seconds(const Json& json) {
    return wholeNumber(json, -largestTime, largestTime);
}

/// An empty table is stored as either kind of brackets.
const Json& collection(const Json& json, Json::value_t kind) {
    // Either empty bracket passes for either kind, but null does not, being neither a list nor a
    // record.
    if (json.type() != kind && !(json.is_structured() && json.empty()))
        throw Error("{} is expected", kind == Json::value_t::array ? "a list" : "a record");
    return json;
}

// No date is a valid state and gives none; a date that is there must have all of the fields read
// below.
std::optional<SavedTime> readDate(const Json& record) {
    if (!record.contains("date"))
        return std::nullopt;
    const Json& date = record.at("date");
    std::tm local{};
    local.tm_year = wholeNumber(date.at("year"), firstYear, 9999) - firstYear;
    local.tm_mon = wholeNumber(date.at("month"), 1, 12) - 1;
    local.tm_mday = wholeNumber(date.at("day"), 1, 31);
    // `mktime` carries hour 24 or second 60 over into the next day or minute, as it does a day
    // that the month lacks: 31 April becomes 1 May.
    local.tm_hour = wholeNumber(date.at("hour"), 0, 24);
    local.tm_min = wholeNumber(date.at("min"), 0, 59);
    local.tm_sec = wholeNumber(date.at("sec"), 0, 60);
    // Tells apart the two passes of the hour that repeats when summer time ends.
    local.tm_isdst = date.at("isdst").get<bool>() ? 1 : 0;
    return std::mktime(&local);
}

/// A date is stored as local time, so a midnight stays a midnight when the player travels.
Json withDate(Json record, std::optional<SavedTime> date) {
    if (!date)
        return record;
    const std::time_t moment = *date;
    std::tm local{};
    localtime_r(&moment, &local);
    // Month, weekday and day of the year count from 1 here, but from 0 in `std::tm`. `readDate`
    // takes back the shift of the month and ignores `wday` and `yday`.
    record["date"] = {{"year", local.tm_year + firstYear},
                      {"month", local.tm_mon + 1},
                      {"day", local.tm_mday},
                      {"hour", local.tm_hour},
                      {"min", local.tm_min},
                      {"sec", local.tm_sec},
                      {"wday", local.tm_wday + 1},
                      {"yday", local.tm_yday + 1},
                      {"isdst", local.tm_isdst > 0}};
    return record;
}

PetRecords readPets(const Json& json, int type) {
    PetRecords pets;
    std::set<int> ids;
    // The keys are "1", "2" and so on without a gap; a missing one makes `at` throw. Looking them
    // up by number keeps the order of gaining, whereas the object itself sorts its keys as text,
    // with "10" before "2".
    for (std::size_t place = 1; place <= collection(json, Json::value_t::object).size(); ++place) {
        const Json& pet = json.at(std::to_string(place));
        const int id = count(pet.at("id"));
        // The type must agree in three places: the list, the hero's row and the record. A repeated
        // id is refused too, since the owned heroes are kept by id.
        if (roleData().at(id).type != type || count(pet.at("type")) != type || !ids.insert(id).second)
            throw Error("the hero {} does not belong here", id);
        pets.push_back(
            {type, id,
             pet.contains("embattle") ? std::optional(pet.at("embattle").get<bool>()) : std::nullopt});
    }
    return pets;
}

FriendRecords readFriends(const Json& json) {
    FriendRecords friends;
    for (const Json& row : collection(json, Json::value_t::array))
        friends.push_back(
            {row.at("name").get<std::string>(), count(row.at("checkPoint")), count(row.at("starCount"))});
    return friends;
}

TutorialProgress readCounts(const Json& json) {
    TutorialProgress counts;
    for (const auto& entry : collection(json, Json::value_t::object).items())
        counts[entry.key()] = count(entry.value());
    return counts;
}

ItemCounts readItems(const Json& json) {
    ItemCounts items;
    // JSON keys are text, so each id is parsed as a number of its own and checked like a count; a
    // key such as "abc" or "-1" is an error.
    for (const auto& [id, amount] : readCounts(json))
        items[count(Json::parse(id))] = amount;
    return items;
}

bool isLevelId(std::string_view name) {
    return name.find_first_not_of("0123456789") == std::string_view::npos;
}

SaveValue readEntry(std::string_view name, const Json& json) {
    // A name made of digits is a level's id, and its record holds 0 to 3 stars.
    if (isLevelId(name))
        return PointRecord{wholeNumber(json.at("star"), 0, 3), json.at("isOpen").get<bool>()};
    for (int type = 1; type <= Config::DATA_PETTYPE_COUNT; ++type)
        if (name == Config::pet(type).name)
            return readPets(json, type);
    // Winning the last level opens the id after it.
    if (name == Config::POINT.name)
        return wholeNumber(json, Config::FIRST_POINT, Config::LAST_POINT + 1);
    if (name == Config::POWERTIME.name || name == Config::fristTime.name)
        return seconds(json);
    if (name == Config::name.name || name == Config::playName.name)
        return json.get<std::string>();
    if (name == Config::Star.name)
        return StarRecord{count(json.at("starID")), count(json.at("count"))};
    if (name == Config::Sign.name)
        return SignRecord{count(json.at("day")), readDate(json), seconds(json.at("time"))};
    if (name == Config::isFrist.name)
        return FristRecord{count(json.at("frist")), count(json.at("fristStar"))};
    if (name == Config::Brisolt.name)
        return BrisoltRecord{count(json.at("times")), readDate(json), seconds(json.at("time")),
                             count(json.at("id")), count(json.at("num"))};
    if (name == Config::Storage.name)
        return readItems(json);
    if (name == Config::Events.name)
        return readCounts(json);
    if (name == Config::friendInfo.name)
        return readFriends(json);
    // Every name not matched above is read as a plain count, so a new entry of another shape needs
    // its own branch before this.
    return count(json);
}

// Overloads for one record type win over the generic one, which takes only what the JSON library
// converts by itself.
struct Writer {
    /// Numbers, texts and the tutorial's progress.
    Json operator()(const auto& plain) const { return plain; }

    Json operator()(const PointRecord& level) const {
        return {{"star", level.star}, {"isOpen", level.isOpen}};
    }

    Json operator()(const StarRecord& stars) const {
        return {{"starID", stars.starID}, {"count", stars.count}};
    }

    Json operator()(const SignRecord& sign) const {
        return withDate({{"day", sign.day}, {"time", sign.time}}, sign.date);
    }

    Json operator()(const FristRecord& gifts) const {
        return {{"frist", gifts.frist}, {"fristStar", gifts.fristStar}};
    }

    Json operator()(const BrisoltRecord& video) const {
        return withDate({{"times", video.times}, {"time", video.time}, {"id", video.id}, {"num", video.num}},
                        video.date);
    }

    Json operator()(const PetRecords& pets) const {
        Json json = Json::object();
        int place = 0;
        for (const PetRecord& pet : pets) {
            // Numbered from 1, as `readPets` expects.
            Json& record = json[std::to_string(++place)] = {{"type", pet.type}, {"id", pet.id}};
            // An unset flag is left out, so that it is read back as unset and not as false.
            if (pet.embattle)
                record["embattle"] = *pet.embattle;
        }
        return json;
    }

    Json operator()(const FriendRecords& friends) const {
        // Starts as a list, because a default `Json` is null, and `collection` would refuse that
        // when there are no friends.
        Json json = Json::array();
        for (const FriendRecord& row : friends)
            json.push_back(
                {{"name", row.name}, {"checkPoint", row.checkPoint}, {"starCount", row.starCount}});
        return json;
    }

    Json operator()(const ItemCounts& items) const {
        Json json = Json::object();
        for (const auto& [id, amount] : items)
            json[std::to_string(id)] = amount;
        return json;
    }
};

Json toJson(const DataValue& value) {
    if (value.isBoolean())
        return value.boolean();
    if (value.isNumber())
        return value.number();
    if (value.isText())
        return value.text();
    // Whatever is not a plain value becomes an object, even an empty list, which `collection` then
    // accepts as one.
    Json json = Json::object();
    for (const DataValue& entry : value.entries())
        json[entry.key()] = toJson(entry);
    return json;
}

} // namespace

std::string toJsonText(const SaveValue& value) {
    // A name that was cut in the middle of a character is mended rather than refused.
    return std::visit(Writer(), value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveValue fromJsonText(std::string_view name, std::string_view text) {
    try {
        // Only the text before the first zero byte is parsed, as the parser would refuse anything
        // left over after the value. Without such a byte, `find` gives `npos` and the whole text
        // is taken.
        return readEntry(name, Json::parse(text.substr(0, text.find('\0'))));
    } catch (const Json::exception& error) {
        // Bad syntax, a missing field and a wrong type all reach the caller as `Error`, the same
        // type that the range checks throw.
        throw Error("{}", error.what());
    }
}

SaveValue fromDefault(const DataValue& field) {
    return readEntry(field.key(), toJson(field));
}

} // namespace quillmora

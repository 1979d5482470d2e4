/*
 * Gives checked access to a tree of values read from a data module. The constructor puts a table's
 * entries in a fixed order and refuses repeated keys, and items relies on that order to recognise
 * lists. The typed getters go through expect, and a mismatch ends in fail, which puts the value's
 * place before the problem. References, pointers and spans handed out point into this value, so
 * they must not outlive it.
 */
#include "platform/storage/DataValue.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillmora {

namespace {

// Whole numbers come first by size, then other keys as text: "2", "10", "name". Plain text order
// would put "10" before "2".
bool comesBefore(std::string_view left, std::string_view right) {
    const auto leftNumber = wholeNumberIn(left);
    const auto rightNumber = wholeNumberIn(right);
    if (leftNumber == rightNumber)
        return left < right;
    return leftNumber && (!rightNumber || *leftNumber < *rightNumber);
}

} // namespace

DataValue::DataValue(std::string place, std::string key, Content content)
    : place(std::move(place)), name(std::move(key)), content(std::move(content)) {
    // The parameter of the same name has been moved from, so the member must be named through
    // this.
    auto* const table = std::get_if<Table>(&this->content);
    if (!table)
        return;
    if (!std::ranges::is_sorted(*table, comesBefore, &DataValue::name))
        std::ranges::sort(*table, comesBefore, &DataValue::name);
    // Sorting makes equal names neighbours, so one pass finds them. A module that has both 7 and
    // "7" as keys fails here.
    if (const auto twin = std::ranges::adjacent_find(*table, {}, &DataValue::name); twin != table->end())
        twin->fail("stands twice");
}

template <class Kind>
const Kind& DataValue::expect(std::string_view kind) const {
    // The phrase completes the message, as in "map.lua: 7.hp must be a number".
    const Kind* const value = std::get_if<Kind>(&content);
    if (!value)
        fail(fmt::format("must be {}", kind));
    return *value;
}

bool DataValue::boolean() const {
    return expect<bool>("true or false");
}

int DataValue::integer() const {
    const double value = expect<double>("a whole number");
    // NaN fails the first test, since it equals nothing, and infinity the second. The cast then
    // stays in range; -2147483648 is refused too, as its magnitude exceeds the largest int.
    if (value != std::floor(value) || std::abs(value) > std::numeric_limits<int>::max())
        fail("must be a whole number");
    return static_cast<int>(value);
}

double DataValue::number() const {
    const double value = expect<double>("a number");
    // Lua arithmetic such as 1/0 or 0/0 can put infinity or NaN into a module.
    if (!std::isfinite(value))
        fail("must be a finite number");
    return value;
}

const std::string& DataValue::text() const {
    return expect<std::string>("a text");
}

int DataValue::id() const {
    const auto value = wholeNumberIn(name);
    if (!value)
        fail("must have a whole number for its key");
    return *value;
}

std::span<const DataValue> DataValue::entries() const {
    return expect<Table>("a table");
}

std::span<const DataValue> DataValue::items() const {
    int position = 0;
    // As entries are sorted, the nth must have key n. Keys 1, 2, 4 fail at the third, and so does
    // a named key after the numbers; an empty table passes as an empty list.
    for (const DataValue& entry : entries())
        if (wholeNumberIn(entry.name) != ++position)
            fail("must be a list");
    return entries();
}

std::span<const DataValue> DataValue::items(std::size_t count) const {
    // The size is tested first, so a wrong count is reported even when the keys form no list.
    if (entries().size() != count)
        fail(fmt::format("must be a list of {}", count));
    return items();
}

std::vector<int> DataValue::integers() const {
    std::vector<int> values;
    for (const DataValue& item : items())
        values.push_back(item.integer());
    return values;
}

std::vector<std::string> DataValue::texts() const {
    std::vector<std::string> values;
    for (const DataValue& item : items())
        values.push_back(item.text());
    return values;
}

const DataValue* DataValue::find(std::string_view field) const {
    const auto table = entries();
    // A linear search over names, in which a numeric key is looked up as text, such as "7".
    // Calling it on something other than a table throws instead of giving null.
    const auto found = std::ranges::find(table, field, &DataValue::name);
    return found == table.end() ? nullptr : &*found;
}

const DataValue& DataValue::operator[](std::string_view field) const {
    const DataValue* const found = find(field);
    if (!found)
        fail(fmt::format("lacks the field {}", field));
    return *found;
}

bool DataValue::booleanOr(std::string_view field, bool absent) const {
    const DataValue* const found = find(field);
    // The fallback stands in for a missing field only; one of the wrong kind still throws.
    return found ? found->boolean() : absent;
}

int DataValue::integerOr(std::string_view field, int absent) const {
    const DataValue* const found = find(field);
    return found ? found->integer() : absent;
}

std::string DataValue::textOr(std::string_view field, std::string_view absent) const {
    const DataValue* const found = find(field);
    // Returns a copy, because the fallback is only a view with no string to refer to.
    return found ? found->text() : std::string(absent);
}

std::span<const DataValue> DataValue::itemsOf(std::string_view field) const {
    const DataValue* const found = find(field);
    return found ? found->items() : std::span<const DataValue>();
}

void DataValue::fail(std::string_view problem) const {
    throw Error("{} {}", place, problem);
}

} // namespace quillmora

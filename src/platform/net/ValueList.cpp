/*
 * Converts wire values to MessagePack and back by way of nlohmann/json. packValues turns each
 * value into a json tree with ToJson and appends its bytes; unpackValues lets the SAX reader call
 * a ValueBuilder, which nests values with a stack of open containers. Malformed input ends in a
 * MalformedMessage, as does asking a value for a kind it does not hold.
 */
#include "platform/net/ValueList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace quillmora {
namespace {

using nlohmann::json;

constexpr std::size_t deepest = 16;

template <class Kind>
const Kind& expect(const WireValue& value, std::string_view kind) {
    if (const Kind* found = std::get_if<Kind>(&value.content))
        return *found;
    throw MalformedMessage("a value is not {}", kind);
}

struct ToJson {
    json operator()(std::monostate) const { return nullptr; }
    json operator()(std::int64_t number) const { return number; }
    json operator()(const std::string& text) const { return text; }
    json operator()(const WireValue::List& list) const {
        json array = json::array();
        for (const WireValue& item : list)
            array.push_back(std::visit(*this, item.content));
        return array;
    }
    json operator()(const WireValue::Record& record) const {
        json object = json::object();
        for (const auto& [field, value] : record)
            object[field] = std::visit(*this, value.content);
        return object;
    }
};

// dump is called only because it throws on text that is not valid UTF-8; its result is dropped.
const std::string& checkedUtf8(const std::string& text) {
    try {
        std::ignore = json(text).dump();
    } catch (const json::type_error&) {
        throw MalformedMessage("a text is not UTF-8");
    }
    return text;
}

/// Builds values as the reader meets them, so that a claimed size reserves nothing and the depth is
/// checked before the reader descends.
class ValueBuilder final : public json::json_sax_t {
public:
    WireValue::List values;

    bool null() override { return add({}); }
    // Kinds that WireValue does not model turn into an empty value instead of an error, so the
    // items after them keep their places.
    bool boolean(bool) override { return add({}); }
    bool number_float(double, const std::string&) override { return add({}); }
    bool binary(json::binary_t&) override { return add({}); }
    bool number_integer(std::int64_t number) override { return add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // Capped instead of wrapped: 18446744073709551615 becomes INT64_MAX, which count then
        // refuses, and not -1.
        return add(static_cast<std::int64_t>(std::min<std::uint64_t>(number, INT64_MAX)));
    }
    bool string(std::string& text) override { return add(checkedUtf8(text)); }
    bool start_object(std::size_t) override { return begin(WireValue::Record{}); }
    bool start_array(std::size_t) override { return begin(WireValue::List{}); }
    bool end_object() override { return end(); }
    bool end_array() override { return end(); }
    // The name waits in the open record. A nested container gets its own entry on the stack, so
    // the name is still there when that value ends.
    bool key(std::string& field) override {
        unfinished.back().field = checkedUtf8(field);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const json::exception&) override {
        throw MalformedMessage("the values break off at byte {}", position);
    }

private:
    struct Container {
        WireValue value;
        /// In a record, the field whose value comes next.
        std::string field;
    };

    bool begin(WireValue container) {
        // 16 containers may be open at once; the start of a 17th throws.
        if (unfinished.size() == deepest)
            throw MalformedMessage("the values nest too deeply");
        unfinished.push_back({std::move(container)});
        return true;
    }

    // A finished container is added to the one around it. For [1, [2]] the inner list is popped
    // and pushed into the outer, which at its own end goes to `values`.
    bool end() {
        WireValue finished = std::move(unfinished.back().value);
        unfinished.pop_back();
        return add(std::move(finished));
    }

    // In a record, a repeated field replaces the earlier value.
    bool add(WireValue value) {
        if (unfinished.empty())
            values.push_back(std::move(value));
        else if (auto* list = std::get_if<WireValue::List>(&unfinished.back().value.content))
            list->push_back(std::move(value));
        else
            std::get<WireValue::Record>(unfinished.back().value.content)[unfinished.back().field] =
                std::move(value);
        return true;
    }

    std::vector<Container> unfinished;
};

} // namespace

int WireValue::count() const {
    // Small enough for sums of a few of them.
    constexpr int largest = 1'000'000'000;
    const auto number = expect<std::int64_t>(*this, "a whole number");
    if (number < 0 || number > largest)
        throw MalformedMessage("{} is out of range", number);
    return static_cast<int>(number);
}

const std::string& WireValue::text(std::size_t longest) const {
    const auto& found = expect<std::string>(*this, "a text");
    // `longest` counts bytes, not letters. Comparing as unsigned lets UTF-8 bytes from 0x80
    // through, while tabs and line breaks are refused.
    if (found.size() > longest || std::ranges::any_of(found, [](unsigned char byte) { return byte < ' '; }))
        throw MalformedMessage("a text is too long or holds control characters");
    return found;
}

const WireValue::Record& WireValue::record() const {
    return expect<Record>(*this, "a record");
}

// Null means the field is missing; a value that is not a record throws instead.
const WireValue* WireValue::find(std::string_view field) const {
    const auto found = record().find(field);
    return found == record().end() ? nullptr : &found->second;
}

const WireValue& WireValue::operator[](std::string_view field) const {
    if (const WireValue* found = find(field))
        return *found;
    throw MalformedMessage("the field {} is missing", field);
}

// The values follow each other with no count, so the reader goes on to the end of the bytes.
std::string packValues(std::span<const WireValue> values) {
    std::string bytes;
    for (const WireValue& value : values)
        json::to_msgpack(std::visit(ToJson{}, value.content), bytes);
    return bytes;
}

WireValue::List unpackValues(std::string_view bytes) {
    std::istringstream stream{std::string(bytes)};
    ValueBuilder builder;
    // Not strict, so each call stops after one value and leaves the next in the stream. The result
    // needs no check, as ValueBuilder's handlers either return true or throw.
    while (stream.peek() != std::istringstream::traits_type::eof())
        json::sax_parse(stream, &builder, json::input_format_t::msgpack, false);
    return std::move(builder.values);
}

} // namespace quillmora

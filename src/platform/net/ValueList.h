#pragma once

#include "platform/core/Error.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace quillmora {

/// What a peer sent is not what was agreed.
struct MalformedMessage : Error {
    using Error::Error;
};

/// A value that travels between the game and its server. Asking it for what it is not throws
/// MalformedMessage.
class WireValue {
public:
    using List = std::vector<WireValue>;
    using Record = std::map<std::string, WireValue, std::less<>>;
    /// A nil, a flag or a fraction, which neither side has a use for, is read as the first.
    using Content = std::variant<std::monostate, std::int64_t, std::string, List, Record>;

    WireValue() = default;
    WireValue(std::int64_t number) : content(number) {}
    WireValue(int number) : content(number) {}
    WireValue(std::string text) : content(std::move(text)) {}
    WireValue(const char* text) : content(text) {}
    WireValue(List list) : content(std::move(list)) {}
    WireValue(Record record) : content(std::move(record)) {}

    /// A whole number that is not negative.
    int count() const;
    /// One line of UTF-8, of at most that many bytes.
    const std::string& text(std::size_t longest) const;
    const Record& record() const;
    /// Null when the record lacks the field.
    const WireValue* find(std::string_view field) const;
    const WireValue& operator[](std::string_view field) const;

    bool operator==(const WireValue&) const = default;

    Content content;
};

/// MessagePack, one value after another.
std::string packValues(std::span<const WireValue> values);
/// Throws MalformedMessage for bytes that are cut short, nest absurdly or hold a text that is not UTF-8.
WireValue::List unpackValues(std::string_view bytes);

} // namespace quillmora

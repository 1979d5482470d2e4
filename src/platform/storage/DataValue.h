#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillmora {

/// A value of a data module: a boolean, a number, a text or a table. It knows where it stands, so
/// asking it for what it is not throws an error that names the file, the row and the field.
class DataValue {
public:
    using Table = std::vector<DataValue>;
    using Content = std::variant<bool, double, std::string, Table>;

    /// `place` is the file and the keys that lead here, ending with this value's own `key`.
    DataValue(std::string place, std::string key, Content content);

    bool isBoolean() const { return std::holds_alternative<bool>(content); }
    bool isNumber() const { return std::holds_alternative<double>(content); }
    bool isText() const { return std::holds_alternative<std::string>(content); }

    bool boolean() const;
    int integer() const;
    double number() const;
    const std::string& text() const;

    /// The key under which it stands in its table. The keys 7 and "7" are the same.
    const std::string& key() const { return name; }
    /// The key, which must be a whole number.
    int id() const;

    /// A table's entries: those with numbers for keys in rising order, then the others by name.
    std::span<const DataValue> entries() const;
    /// The entries of a table whose keys are 1 to n.
    std::span<const DataValue> items() const;
    /// The same, when there must be exactly `count`.
    std::span<const DataValue> items(std::size_t count) const;
    std::vector<int> integers() const;
    std::vector<std::string> texts() const;

    /// Null when the table lacks the field.
    const DataValue* find(std::string_view field) const;
    const DataValue& operator[](std::string_view field) const;

    bool booleanOr(std::string_view field, bool absent) const;
    int integerOr(std::string_view field, int absent) const;
    std::string textOr(std::string_view field, std::string_view absent = {}) const;
    /// None when the table lacks the field.
    std::span<const DataValue> itemsOf(std::string_view field) const;

    /// Throws an error that says where this value stands and what is wrong with it.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    template <class Kind>
    const Kind& expect(std::string_view kind) const;

    std::string place;
    std::string name;
    Content content;
};

} // namespace quillmora

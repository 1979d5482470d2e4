#pragma once

#include <fmt/core.h>
#include <string>
#include <string_view>

namespace quillmora {

/// The data modules that map names to texts.
enum class TextTable { language, sound, prefix, csbs, picture };

/// Empty when the table has no such name.
const std::string& findText(TextTable table, std::string_view name);

/// Reads the table afresh, so that a copy that an update has just brought takes effect.
void loadTextTable(TextTable table);

/// A constant that stands for a text of a data module, and serves wherever the text would.
struct TextKey {
    TextTable table;
    std::string_view name;

    /// Empty, and logged, when the table has no such name.
    const std::string& text() const;

    operator const std::string&() const { return text(); }
    operator std::string_view() const { return text(); }

    friend std::string operator+(TextKey left, TextKey right) { return left.text() + right.text(); }
    friend std::string operator+(TextKey left, const std::string& right) { return left.text() + right; }
    friend std::string operator+(const std::string& left, TextKey right) { return left + right.text(); }
    friend bool operator==(TextKey left, std::string_view right) { return left.text() == right; }
};

} // namespace quillmora

template <>
struct fmt::formatter<quillmora::TextKey> {
    static constexpr auto parse(format_parse_context& context) { return context.begin(); }

    static auto format(const quillmora::TextKey& key, format_context& context) {
        return fmt::format_to(context.out(), "{}", key.text());
    }
};

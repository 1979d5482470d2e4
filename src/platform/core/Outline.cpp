/*
 * Reads indented text into a tree of lines, each with a kind, an optional name and key=value
 * attributes, and writes such a tree back as text. `parse` finds each line's parent from its
 * indentation and leaves the rest of the line to `readLine`. Attributes stay text until a getter
 * converts them, so a malformed number or colour is reported only when it is asked for. Errors go
 * through `fail`, which puts the line's place in front.
 */
#include "platform/core/Outline.h"

#include "platform/core/Text.h"

#include <charconv>

namespace quillmora {
namespace {

constexpr std::size_t indentWidth = 2;
constexpr std::size_t deepestNesting = 32;

/// Takes one value, quoted or bare, off the front of `rest`.
std::string takeValue(std::string_view& rest, const Outline& line) {
    // A bare value runs to the next space, so it may hold "=" or a backslash as it stands.
    if (!rest.starts_with('"')) {
        const std::string_view bare = rest.substr(0, rest.find(' '));
        rest.remove_prefix(bare.size());
        return std::string(bare);
    }
    std::string value;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return value;
        }
        // Steps over the backslash: \n becomes a line break, and any other character stands for
        // itself. A backslash at the very end leaves nothing to add, and the quotation counts as
        // not closed.
        if (rest[i] == '\\' && ++i < rest.size())
            value += rest[i] == 'n' ? '\n' : rest[i];
        else if (i < rest.size())
            value += rest[i];
    }
    line.fail("a quotation is not closed");
}

void readLine(std::string_view rest, Outline& line) {
    line.kind = takeValue(rest, line);
    while (!rest.empty()) {
        // Whichever of these comes first decides: "=" makes the text before it a key. In `sprite
        // "big one" x=3` the quote comes first, so "big one" is the name, and then x is a key. A
        // name that contains "=" therefore needs quotes.
        const std::size_t end = rest.find_first_of("= \"");
        if (rest.front() == ' ') {
            rest.remove_prefix(1);
        } else if (end != std::string_view::npos && rest[end] == '=') {
            const std::string_view key = rest.substr(0, end);
            if (line.has(key))
                line.fail(fmt::format("'{}' is given twice", key));
            rest.remove_prefix(end + 1);
            // The value may be empty: `x= y=2` sets x to an empty text.
            line.set(key, takeValue(rest, line));
        } else if (line.name.empty() && line.attributes.empty()) {
            // A name is taken only before the first attribute.
            line.name = takeValue(rest, line);
        } else {
            line.fail(fmt::format("expected key=value at '{}'", rest));
        }
    }
}

// The counterpart of `takeValue`. An empty value needs quotes to be seen at all. A backslash alone
// does not call for them, since escapes count only inside quotes.
std::string quoted(const std::string& value) {
    if (!value.empty() && value.find_first_of(" =\"\n") == std::string::npos)
        return value;
    std::string result = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\' || c == '\n')
            result += '\\';
        result += c == '\n' ? 'n' : c;
    }
    return result + '"';
}

void writeChildren(const Outline& parent, std::size_t depth, std::string& out) {
    for (const Outline& line : parent.children) {
        out += std::string(depth * indentWidth, ' ') + line.kind;
        if (!line.name.empty())
            out += ' ' + quoted(line.name);
        for (const auto& [key, value] : line.attributes)
            out += ' ' + key + '=' + quoted(value);
        out += '\n';
        writeChildren(line, depth + 1, out);
    }
}

} // namespace

Outline Outline::parse(std::string_view text, std::string_view fileName) {
    Outline root{.place = std::string(fileName)};
    // `open[d]` is the parent for a line at depth d: the root, then the latest line of each level
    // above.
    std::vector<Outline*> open{&root};
    int lineNumber = 0;
    for (const std::string& source : split(text, "\n")) {
        // Blank lines and comments count too, so that places match the file.
        ++lineNumber;
        const std::size_t indent = source.find_first_not_of(' ');
        if (indent == std::string::npos || source[indent] == '#')
            continue;
        Outline line{.place = fmt::format("{}:{}", fileName, lineNumber)};
        const std::size_t depth = indent / indentWidth;
        // A line may go at most one level deeper than the one before. After a line with no indent,
        // two spaces give depth 1, which is below the size 2; four give depth 2 and fail.
        if (indent % indentWidth != 0 || depth >= std::min(open.size(), deepestNesting))
            line.fail("wrong indentation");
        readLine(std::string_view(source).substr(indent), line);
        // Drops the earlier siblings and their descendants before `emplace_back`, which may move
        // them and leave their pointers dangling.
        open.resize(depth + 1);
        open.push_back(&open.back()->children.emplace_back(std::move(line)));
    }
    return root;
}

// An empty `kind` accepts any top line.
Outline Outline::parseTop(std::string_view text, std::string_view fileName, std::string_view kind) {
    Outline file = parse(text, fileName);
    if (file.children.size() != 1 || (!kind.empty() && file.children[0].kind != kind))
        file.fail(kind.empty() ? "it must have one top line"
                               : fmt::format("it must have one top line, of the kind '{}'", kind));
    return std::move(file.children[0]);
}

std::string Outline::write() const {
    std::string out;
    writeChildren(*this, 0, out);
    return out;
}

const std::string* Outline::find(std::string_view key) const {
    for (const auto& attribute : attributes)
        if (attribute.first == key)
            return &attribute.second;
    return nullptr;
}

void Outline::set(std::string_view key, std::string value) {
    // A key that is set again moves to the end, and is written there.
    std::erase_if(attributes, [key](const auto& attribute) { return attribute.first == key; });
    attributes.emplace_back(key, std::move(value));
}

std::string Outline::text(std::string_view key, std::string_view fallback) const {
    const std::string* value = find(key);
    return value ? *value : std::string(fallback);
}

// The fallback is for a missing key only; a value that is not a number is an error.
double Outline::number(std::string_view key, double fallback) const {
    const std::string* value = find(key);
    return value ? toNumber(*value) : fallback;
}

bool Outline::flag(std::string_view key, bool fallback) const {
    const std::string* value = find(key);
    if (value && *value != "yes" && *value != "no")
        fail(fmt::format("'{}' is neither yes nor no", *value));
    return value ? *value == "yes" : fallback;
}

Vector2D Outline::pair(std::string_view key, Vector2D fallback) const {
    const std::string* value = find(key);
    return value ? toPair(*value) : fallback;
}

Rgba Outline::color(std::string_view key, Rgba fallback) const {
    const std::string* value = find(key);
    return value ? toColor(*value) : fallback;
}

std::vector<std::string> Outline::list(std::string_view key) const {
    const std::string* value = find(key);
    return value ? toList(*value) : std::vector<std::string>{};
}

double Outline::toNumber(std::string_view value) const {
    double result = 0;
    const char* last = value.data() + value.size();
    const auto [end, error] = std::from_chars(value.data(), last, result);
    // The whole text must be used up, so "3px" fails. `from_chars` also reads "inf" and "nan",
    // which the last test turns away.
    if (error != std::errc{} || end != last || !std::isfinite(result))
        fail(fmt::format("'{}' is not a number", value));
    return result;
}

Vector2D Outline::toPair(std::string_view value) const {
    const std::vector<std::string> numbers = toList(value);
    if (numbers.size() > 2)
        fail(fmt::format("'{}' is not one or two numbers", value));
    // With one number, front and back are the same: "5" gives {5, 5}, and "3,4" gives {3, 4}.
    return {toNumber(numbers.front()), toNumber(numbers.back())};
}

Rgba Outline::toColor(std::string_view value) const {
    std::uint32_t bits = 0;
    const char* last = value.data() + value.size();
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9) ||
        std::from_chars(value.data() + 1, last, bits, 16).ptr != last)
        fail(fmt::format("'{}' is not a colour", value));
    // Without an alpha, the colour is opaque: "#ff8000" becomes 0xff8000ff, which is {255, 128, 0,
    // 255}.
    if (value.size() == 7)
        bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

std::vector<std::string> Outline::toList(std::string_view value) {
    return split(value, ",");
}

void Outline::fail(std::string_view reason) const {
    throw Error("{}: {}", place, reason);
}

} // namespace quillmora

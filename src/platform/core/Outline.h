#pragma once

#include "platform/core/Error.h"
#include "platform/core/Geometry.h"
#include "platform/core/Rgba.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmora {

/// One line of an outline with the lines indented below it: the syntax of layouts, armatures,
/// particles and sheet indexes (docs/formats.md). A value of the wrong form is an error that names
/// the file and the line.
struct Outline {
    std::string kind;
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Outline> children;
    /// "file:line"
    std::string place;

    /// An outline without a kind, whose children are the text's top lines.
    static Outline parse(std::string_view text, std::string_view fileName);
    /// The text's one top line, which must be of that kind unless `kind` is empty: a file that holds
    /// one thing. Any other top line is an error that names the file.
    static Outline parseTop(std::string_view text, std::string_view fileName, std::string_view kind = {});
    /// The children as text that `parse` reads back.
    std::string write() const;

    const std::string* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    void set(std::string_view key, std::string value);

    std::string text(std::string_view key, std::string_view fallback = {}) const;
    double number(std::string_view key, double fallback = 0) const;
    bool flag(std::string_view key, bool fallback = false) const;
    /// One number stands for both.
    Vector2D pair(std::string_view key, Vector2D fallback = {}) const;
    Rgba color(std::string_view key, Rgba fallback = {}) const;
    std::vector<std::string> list(std::string_view key) const;

    /// The same readings of any text on this line, such as its name.
    double toNumber(std::string_view value) const;
    Vector2D toPair(std::string_view value) const;
    Rgba toColor(std::string_view value) const;
    static std::vector<std::string> toList(std::string_view value);

    [[noreturn]] void fail(std::string_view reason) const;
};

} // namespace quillmora

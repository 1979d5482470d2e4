/*
 * Checks parsed outline lines against the words and value forms that a baker allows, and stops at
 * the first fault. A caller names the allowed attributes in one string; checkAttributes refuses
 * others and hands the rest to checkValue, which looks up the form by the attribute's name alone.
 * checkLeaf adds that nothing may stand below, and checkTimeline builds on both for tracks, keys
 * and events. Nothing is returned or changed: a call that comes back means that the line passed.
 */
#include "bake/Grammar.h"

#include "platform/core/Text.h"

#include <limits>

namespace quillmora::bake {
namespace {

// An attribute has one form, whichever line it stands on. Those not listed are free text or are
// checked where they are used.
constexpr std::string_view numbers = "burst delay duration font gap length maxLength opacity outlineWidth "
                                     "percent rate rotate tag vary z";
constexpr std::string_view pairs = "anchor move scale";
constexpr std::string_view flags = "clip fit flipX flipY follow loop touch visible wrap";
constexpr std::string_view colors = "color outline textColor titleColor";
constexpr std::pair<std::string_view, std::string_view> choices[] = {
    {"align", "left center right"},       {"blend", "normal add"},
    {"direction", "vertical horizontal"}, {"ease", "smooth linear in out back bounce elastic step"},
    {"valign", "top center bottom"},
};

// Compares whole words, so "flip" is not found in "flipX flipY".
bool isAmong(const std::string& word, std::string_view words) {
    return std::ranges::count(split(words, " "), word) > 0;
}

// The converted values are dropped, as the calls are made for their failure on a malformed value.
// A key in no table, such as "at" or "picture", passes here.
void checkValue(const Outline& line, const std::string& key, const std::string& value) {
    if (isAmong(key, numbers))
        line.number(key);
    else if (isAmong(key, pairs))
        line.pair(key);
    else if (isAmong(key, flags))
        line.flag(key);
    else if (isAmong(key, colors))
        line.color(key);
    if (key == "opacity" && (line.number(key) < 0 || line.number(key) > 1))
        line.fail("opacity goes from 0 to 1");
    for (const auto& [name, words] : choices)
        if (key == name && !isAmong(value, words))
            line.fail(fmt::format("{} is '{}', not one of: {}", key, value, words));
}

void checkTrack(const Outline& track) {
    checkAttributes(track, "delay");
    if (track.name.empty() || track.children.empty())
        track.fail("a track needs a target and keys");
    // The lowest double lets the first key stand at any time. A key's name is its time, and equal
    // times pass: 0, 0.5, 0.5 is in order, while 0.5 and then 0.2 fails at the second.
    double latest = std::numeric_limits<double>::lowest();
    for (const Outline& key : track.children) {
        if (key.kind != "key")
            failUnknownKind(key);
        checkLeaf(key, "move rotate scale opacity color skin ease");
        if (std::exchange(latest, key.toNumber(key.name)) > key.toNumber(key.name))
            key.fail("keys stand in order of time");
    }
}

} // namespace

void checkAttributes(const Outline& line, std::string_view allowed) {
    for (const auto& [key, value] : line.attributes) {
        if (!isAmong(key, allowed))
            line.fail(fmt::format("{} has no attribute '{}'", line.kind, key));
        checkValue(line, key, value);
    }
}

void checkLeaf(const Outline& line, std::string_view allowed) {
    checkAttributes(line, allowed);
    // The fault is put on the first line below, the one that does not belong, and not on its
    // parent.
    if (!line.children.empty())
        line.children.front().fail(fmt::format("nothing belongs below {}", line.kind));
}

void checkTimeline(const Outline& line) {
    checkAttributes(line, "length loop");
    if (line.number("length") <= 0)
        line.fail(fmt::format("a {} needs a length", line.kind));
    for (const Outline& child : line.children) {
        if (child.kind == "track") {
            checkTrack(child);
        } else if (child.kind == "event") {
            checkLeaf(child, "at");
            // A time equal to the length still passes: with a length of 2, an event at 2 is
            // allowed and one at 2.1 is not.
            if (child.name.empty() || child.number("at") > line.number("length"))
                child.fail("an event needs a name and a time within the length");
        } else {
            failUnknownKind(child);
        }
    }
}

void failUnknownKind(const Outline& line) {
    line.fail(fmt::format("unknown kind '{}'", line.kind));
}

} // namespace quillmora::bake

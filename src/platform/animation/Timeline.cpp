#include "platform/animation/Timeline.h"

#include "platform/action/Easing.h"
#include "platform/core/Engine.h"
#include "platform/core/Outline.h"

namespace quillmora {
namespace {

using Ease = double (*)(double);

constexpr std::pair<std::string_view, Ease> eases[] = {
    {"smooth", easing::sineInOut},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"back", easing::backOut},
    {"bounce", easing::bounceOut},
    {"elastic", easing::elasticOut},
    {"step", [](double) { return 0.0; }},
};

Ease easeOf(const Outline& line) {
    const std::string wanted = line.text("ease", "smooth");
    for (const auto& [name, ease] : eases)
        if (name == wanted)
            return ease;
    line.fail(fmt::format("there is no ease '{}'", wanted));
}

Key readKey(const Outline& line, double delay) {
    Key key{.time = line.toNumber(line.name) + delay,
            .ease = easeOf(line),
            .move = line.pair("move"),
            .rotate = line.number("rotate"),
            .scale = line.pair("scale", {1, 1}),
            .skin = line.text("skin")};
    if (line.has("opacity"))
        key.opacity = line.number("opacity");
    if (line.has("color"))
        key.color = line.color("color");
    return key;
}

std::vector<Key> readKeys(const Outline& track) {
    std::vector<Key> keys;
    for (const Outline& line : track.children)
        keys.push_back(readKey(line, track.number("delay")));
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))
        track.fail("a track needs keys in order of time");
    return keys;
}

} // namespace

Transform Pose::transform() const {
    const Vector2D across = Vector2D::polar(-toRadians(rotation), 1);
    return {across * scale.x, across.getPerp() * scale.y, position};
}

Pose mix(const Pose& from, const Pose& to, double share) {
    return {mix(from.position, to.position, share), mix(from.rotation, to.rotation, share),
            mix(from.scale, to.scale, share), mix(from.tint, to.tint, share)};
}

Pose Key::appliedTo(const Pose& rest) const {
    Rgba tint = color.value_or(rest.tint);
    tint.a = opacity ? Rgba::channel(*opacity * 255) : rest.tint.a;
    return {
        rest.position + move, rest.rotation + rotate, {rest.scale.x * scale.x, rest.scale.y * scale.y}, tint};
}

const Key& Track::keyAt(double time) const {
    const auto next =
        std::ranges::partition_point(keys, [time](const Key& key) { return hasElapsed(time, key.time); });
    return next == keys.begin() ? *next : *(next - 1);
}

Pose Track::poseAt(double time, const Pose& rest) const {
    const Key& from = keyAt(time);
    if (time <= from.time || &from == &keys.back())
        return from.appliedTo(rest);
    const Key& to = *(&from + 1);
    return mix(from.appliedTo(rest), to.appliedTo(rest), to.ease((time - from.time) / (to.time - from.time)));
}

Timeline Timeline::read(const Outline& line) {
    Timeline timeline{.name = line.name, .length = line.number("length"), .loops = line.flag("loop")};
    for (const Outline& child : line.children) {
        if (child.kind == "event") {
            timeline.events.push_back({child.name, child.number("at")});
            continue;
        }
        const std::vector<Key> keys = readKeys(child);
        for (const std::string& target : Outline::toList(child.name)) {
            std::erase_if(timeline.tracks, [&target](const Track& track) { return track.target == target; });
            timeline.tracks.push_back({target, keys});
        }
    }
    std::ranges::stable_sort(timeline.events, {}, &FrameEvent::time);
    return timeline;
}

} // namespace quillmora

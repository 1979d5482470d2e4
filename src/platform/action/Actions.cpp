/*
 * Builds timed actions: changes of a node's property, moves, instant effects, and combinators that
 * wrap other actions. Building one touches no node; its `start` returns a player, which the runner
 * or an enclosing action then calls with the progress. Some players keep references or iterators
 * into the action that made them, so that action must outlive the player and stay where it is.
 * Combinators pass the same ActionTarget down to their parts, so one `stopped` flag ends the whole
 * tree.
 */
#include "platform/action/Actions.h"

#include "platform/action/Easing.h"
#include "platform/core/Engine.h"
#include "platform/scene/Node.h"

#include <utility>

namespace quillmora {
namespace {

using Player = TimedAction::Player;

/// Takes a property from its present value to what `goal` makes of that.
template <class Getter, class Setter, class Goal>
TimedAction change(double seconds, Getter get, Setter set, Goal goal) {
    // `from` and the goal are fixed at the start, so a relative change counts from there. The end
    // sets `to` itself rather than a mix, which leaves no rounding error.
    return {seconds, [=](ActionTarget& target) -> Player {
                Node& node = target.node;
                const auto from = std::invoke(get, node);
                return [&node, set, from, to = goal(from)](double progress) {
                    std::invoke(set, node, progress == 1 ? to : mix(from, to, progress));
                };
            }};
}

template <class Value>
auto always(Value value) {
    return [value](const Value&) { return value; };
}

template <class Value>
auto plus(Value step) {
    return [step](const Value& from) { return from + step; };
}

/// Moves the node along `path(start, progress)`, on top of whatever else moves it meanwhile.
template <class Path>
TimedAction travel(double seconds, Path path) {
    return {seconds, [path](ActionTarget& target) -> Player {
                Node& node = target.node;
                const Vector2D start = node.getPosition();
                return [&node, path, start, last = start](double progress) mutable {
                    // Whatever else moved the node since the last call is kept as drift. If this
                    // move put it at x 10 and it now stands at 15, the 5 is added to the next
                    // point of the path.
                    const Vector2D drift = node.getPosition() - last;
                    last = path(start, progress);
                    node.setPosition(last + drift);
                };
            }};
}

TimedAction instant(std::function<void(ActionTarget&)> effect) {
    return {0, [effect = std::move(effect)](ActionTarget& target) -> Player {
                // `done` belongs to the player, so the effect happens once per start, and a
                // repeated action gets it again in each pass.
                return [&effect, &target, done = false](double) mutable {
                    if (!std::exchange(done, true))
                        effect(target);
                };
            }};
}

// `sequence` and `spawn` work from durations and do not look at `endless`, so such a part would
// play only once; it is refused when the action is built.
void refuseEndless(const std::vector<TimedAction>& parts) {
    if (std::ranges::any_of(parts, &TimedAction::endless))
        throw Error("an endless action cannot be a part of another");
}

} // namespace

TimedAction moveTo(double seconds, Vector2D target) {
    return travel(seconds,
                  [target](Vector2D start, double t) { return t == 1 ? target : mix(start, target, t); });
}

TimedAction moveBy(double seconds, Vector2D step) {
    return travel(seconds, [step](Vector2D start, double t) { return start + step * t; });
}

TimedAction bezierTo(double seconds, Vector2D control1, Vector2D control2, Vector2D target) {
    // A cubic Bézier curve by repeated mixing, with all points as positions, not offsets. Halfway,
    // the start and target weigh 1/8 each and the two controls 3/8 each.
    return travel(seconds, [=](Vector2D start, double t) {
        const Vector2D middle = mix(control1, control2, t);
        return mix(mix(mix(start, control1, t), middle, t), mix(middle, mix(control2, target, t), t), t);
    });
}

TimedAction scaleTo(double seconds, double scale) {
    return scaleToEx(seconds, {scale, scale});
}

TimedAction scaleToEx(double seconds, Vector2D scales) {
    return change(seconds, &Node::getScales, &Node::setScales, always(scales));
}

TimedAction scaleBy(double seconds, double factor) {
    return change(seconds, &Node::getScales, &Node::setScales,
                  [factor](Vector2D from) { return from * factor; });
}

TimedAction rotateTo(double seconds, double degrees) {
    return change(seconds, &Node::getRotation, &Node::setRotation, always(degrees));
}

TimedAction rotateBy(double seconds, double degrees) {
    return change(seconds, &Node::getRotation, &Node::setRotation, plus(degrees));
}

TimedAction skewTo(double seconds, Vector2D degrees) {
    return change(seconds, &Node::getSkew, &Node::setSkew, always(degrees));
}

TimedAction skewBy(double seconds, Vector2D degrees) {
    return change(seconds, &Node::getSkew, &Node::setSkew, plus(degrees));
}

TimedAction fadeTo(double seconds, double opacity) {
    const auto present = [](const Node& node) { return static_cast<double>(node.getOpacity()); };
    return change(seconds, present, &Node::setOpacity, always(opacity));
}

TimedAction fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

TimedAction fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

TimedAction tintTo(double seconds, Rgba color) {
    return change(seconds, &Node::getColor, &Node::setColor, always(color));
}

TimedAction tintBy(double seconds, int red, int green, int blue) {
    return change(seconds, &Node::getColor, &Node::setColor, [=](Rgba from) {
        return Rgba{Rgba::channel(from.r + red), Rgba::channel(from.g + green), Rgba::channel(from.b + blue)};
    });
}

TimedAction countTo(double seconds, double from, double to, std::function<void(double)> apply) {
    return {seconds, [from, to, apply = std::move(apply)](ActionTarget&) -> Player {
                return [from, to, &apply](double t) { apply(t == 1 ? to : mix(from, to, t)); };
            }};
}

TimedAction delay(double seconds) {
    // A negative time would shorten the total of a `sequence`, so it counts as 0.
    return {std::max(seconds, 0.0), [](ActionTarget&) -> Player { return [](double) {}; }};
}

TimedAction call(Callback callback) {
    return instant([callback = std::move(callback)](ActionTarget&) {
        if (callback)
            guarded(callback);
    });
}

TimedAction show() {
    return instant([](ActionTarget& target) { target.node.setVisible(true); });
}

TimedAction hide() {
    return instant([](ActionTarget& target) { target.node.setVisible(false); });
}

TimedAction removeSelf() {
    return instant([](ActionTarget& target) {
        // The removal stops all of the node's actions; this one may finish its step.
        target.node.removeFromParent();
        // This has to follow the removal, which sets the flag; with it cleared, `sequence` goes on
        // to the next part.
        target.stopped = false;
    });
}

TimedAction sequence(std::vector<TimedAction> parts) {
    refuseEndless(parts);
    double duration = 0;
    for (const TimedAction& part : parts)
        duration += part.duration;

    return {duration, [duration, parts = std::move(parts)](ActionTarget& target) -> Player {
                return [duration, &target, part = parts.begin(), end = parts.end(), begun = 0.0,
                        play = Player()](double progress) mutable {
                    // One step can finish several parts. With parts of 1 s and 2 s, progress 0.5
                    // is 1.5 s: the first part gets its 1, `begun` becomes 1, and the second is
                    // played at 0.25. A part is started only when reached, so it notes the state
                    // that the earlier ones left. Finished parts stay finished, even if an easing
                    // curve turns back.
                    for (; part != end && !target.stopped; ++part) {
                        const double elapsed = progress * duration - begun;
                        if (!play)
                            play = part->start(target);
                        // A part without duration goes straight to its end, which also avoids
                        // dividing by 0.
                        if (part->duration > 0 && !hasElapsed(elapsed, part->duration)) {
                            play(elapsed / part->duration);
                            return;
                        }
                        std::exchange(play, nullptr)(1);
                        begun += part->duration;
                    }
                };
            }};
}

TimedAction spawn(std::vector<TimedAction> parts) {
    refuseEndless(parts);
    double duration = 0;
    for (const TimedAction& part : parts)
        duration = std::max(duration, part.duration);
    // Shorter parts are padded with a delay to the full length, so that one progress suits all.
    // Next to a part of 4 s, a part of 1 s is over at progress 0.25.
    for (TimedAction& part : parts)
        if (const double rest = duration - part.duration; rest > 0)
            part = sequence(std::move(part), delay(rest));

    return {duration, [parts = std::move(parts)](ActionTarget& target) -> Player {
                std::vector<Player> players;
                players.reserve(parts.size());
                for (const TimedAction& part : parts)
                    players.push_back(part.start(target));
                return [&target, players = std::move(players)](double progress) {
                    for (const Player& play : players)
                        if (!target.stopped)
                            play(progress);
                };
            }};
}

TimedAction repeat(const TimedAction& action, int times) {
    // Each round is a copy that starts anew, so three rounds of a move by 10 cover 30. With
    // `times` at 0 or below, the sequence is empty and takes no time.
    return sequence(std::vector(static_cast<std::size_t>(std::max(times, 0)), action));
}

TimedAction repeatForever(TimedAction action) {
    action.endless = true;
    return action;
}

TimedAction ease(TimedAction action, std::function<double(double)> curve) {
    action.start = [start = std::move(action.start),
                    curve = std::move(curve)](ActionTarget& target) -> Player {
        // The end is exact whatever the curve gives for 1. Progress below 0, which an outer curve
        // such as easing::backIn produces, is raised to 0, because `std::pow` in easeIn gives NaN
        // for a negative base with a fractional rate.
        return [play = start(target), &curve](double t) { play(t == 1 ? 1 : curve(std::max(t, 0.0))); };
    };
    return action;
}

TimedAction easeIn(TimedAction action, double rate) {
    return ease(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

TimedAction easeOut(TimedAction action, double rate) {
    // With rate 2, a quarter of the time brings half of the way, where easeIn brings a sixteenth.
    return easeIn(std::move(action), 1 / rate);
}

TimedAction easeSineInOut(TimedAction action) {
    return ease(std::move(action), easing::sineInOut);
}

TimedAction easeBackIn(TimedAction action) {
    return ease(std::move(action), easing::backIn);
}

TimedAction easeBackOut(TimedAction action) {
    return ease(std::move(action), easing::backOut);
}

} // namespace quillmora

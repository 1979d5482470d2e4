#pragma once

#include "platform/action/TimedAction.h"
#include "platform/core/Rgba.h"
#include "platform/core/Subscription.h"
#include "platform/core/Vector2D.h"

#include <vector>

namespace quillmora {

// Moves of one node that overlap in time add up.
TimedAction moveTo(double seconds, Vector2D target);
TimedAction moveBy(double seconds, Vector2D step);
TimedAction bezierTo(double seconds, Vector2D control1, Vector2D control2, Vector2D target);

TimedAction scaleTo(double seconds, double scale);
TimedAction scaleToEx(double seconds, Vector2D scales);
TimedAction scaleBy(double seconds, double factor);
TimedAction rotateTo(double seconds, double degrees);
TimedAction rotateBy(double seconds, double degrees);
TimedAction skewTo(double seconds, Vector2D degrees);
TimedAction skewBy(double seconds, Vector2D degrees);

/// The opacity runs from 0 to 255.
TimedAction fadeTo(double seconds, double opacity);
TimedAction fadeIn(double seconds);
TimedAction fadeOut(double seconds);
TimedAction tintTo(double seconds, Rgba color);
TimedAction tintBy(double seconds, int red, int green, int blue);

/// Hands `apply` every value on the way.
TimedAction countTo(double seconds, double from, double to, std::function<void(double)> apply);

TimedAction delay(double seconds);
/// An empty callback is skipped.
TimedAction call(Callback callback);
TimedAction show();
TimedAction hide();
/// The rest of the sequence that holds it still plays, if it takes no time: `removeSelf(), call(done)`.
TimedAction removeSelf();

TimedAction sequence(std::vector<TimedAction> parts);
/// All at once; lasts as long as the longest.
TimedAction spawn(std::vector<TimedAction> parts);
TimedAction repeat(const TimedAction& action, int times);
TimedAction repeatForever(TimedAction action);

template <class... Rest>
TimedAction sequence(TimedAction first, Rest... rest) {
    return sequence({std::move(first), std::move(rest)...});
}

template <class... Rest>
TimedAction spawn(TimedAction first, Rest... rest) {
    return spawn({std::move(first), std::move(rest)...});
}

/// Plays the action along a curve, such as one of Easing.h.
TimedAction ease(TimedAction action, std::function<double(double)> curve);
/// Progress to the power of `rate`.
TimedAction easeIn(TimedAction action, double rate);
/// Progress to the power of 1 / `rate`.
TimedAction easeOut(TimedAction action, double rate);
TimedAction easeSineInOut(TimedAction action);
TimedAction easeBackIn(TimedAction action);
TimedAction easeBackOut(TimedAction action);

} // namespace quillmora

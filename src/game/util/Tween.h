#pragma once

#include "platform/scene/Node.h"

/// Ready-made timed actions.
namespace quillmora::tween {

ActionHandle RepeatScale(Node& node, double seconds, double first, double second);
/// Sways between the node's present position and that plus the offset.
ActionHandle RepeatMove(Node& node, double seconds, Vector2D offset);
/// Runs clockwise round the rectangle at ten times `speed` units a second, from corner 1 (bottom
/// left) to 4 (bottom right).
ActionHandle RepeatMoveForCircle(Node& node, double speed, Rect rect, int firstCorner = 1);
/// The slow pulse of a button that draws the eye.
ActionHandle pulse(Node& node);

/// How a speech bubble wobbles up to its full size.
TimedAction popUp();

void EaseBack(Node& node, double seconds, Vector2D target, Callback onDone = {});
void scaleBock(Node& node, double seconds, double first, double second, Callback onDone = {});
/// Calls back at the landing, before the squash.
void monsterDrop(Node& node, Vector2D landing, double scale, Callback onLanded = {});

} // namespace quillmora::tween

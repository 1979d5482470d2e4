/*
 * Builds timed actions and runs them on the node at once, except `popUp`, which hands its action
 * to the caller. The repeating ones return a handle, and the others can take a callback.
 */
#include "game/util/Tween.h"

#include "platform/action/Actions.h"

#include <array>

namespace quillmora::tween {

ActionHandle RepeatScale(Node& node, double seconds, double first, double second) {
    // The time is for each half, so a full cycle takes twice as long.
    return node.runAction(repeatForever(sequence(scaleTo(seconds, first), scaleTo(seconds, second))));
}

ActionHandle RepeatMove(Node& node, double seconds, Vector2D offset) {
    // Read once and used for absolute moves, so the sway does not drift. A node already under way
    // would take its position of that moment as home.
    const Vector2D home = node.getPosition();
    return node.runAction(repeatForever(sequence(moveTo(seconds, home + offset), moveTo(seconds, home))));
}

ActionHandle RepeatMoveForCircle(Node& node, double speed, Rect rect, int firstCorner) {
    const auto corner = [&rect](int number) {
        constexpr std::array<Vector2D, 4> anchors{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        // Numbers wrap after 4, so corner 5 is corner 1 again.
        return rect.origin + rect.size.at(anchors.at((number - 1) % 4));
    };
    std::vector<TimedAction> sides;
    // Each side's time follows its length, which keeps the pace even: 200 units at speed 10 take 2
    // seconds.
    for (int from = firstCorner; from < firstCorner + 4; ++from)
        sides.push_back(
            moveTo((corner(from + 1) - corner(from)).getLength() / speed * 0.1, corner(from + 1)));
    // The node is set on the first corner, where the fourth side also ends, so the rounds join
    // without a jump.
    return node.setPosition(corner(firstCorner)).runAction(repeatForever(sequence(std::move(sides))));
}

ActionHandle pulse(Node& node) {
    return RepeatScale(node, 1, 1, 1.15);
}

TimedAction popUp() {
    return sequence(scaleToEx(0.15, {0.6, 1.5}), scaleToEx(0.1, {1.2, 0.6}), scaleToEx(0.1, {0.8, 1.2}),
                    scaleTo(0.1, 1));
}

void EaseBack(Node& node, double seconds, Vector2D target, Callback onDone) {
    node.runAction(sequence(easeBackOut(moveTo(seconds, target)), call(std::move(onDone))));
}

void scaleBock(Node& node, double seconds, double first, double second, Callback onDone) {
    node.runAction(sequence(easeSineInOut(scaleTo(seconds, first)), easeSineInOut(scaleTo(seconds, second)),
                            call(std::move(onDone))));
}

void monsterDrop(Node& node, Vector2D landing, double scale, Callback onLanded) {
    // The squash adds to the scale: at 1 it goes to 1.2 by 0.8, then 0.95 by 1.1, and settles at
    // 1.
    node.runAction(sequence(moveTo(0.2, landing), call(std::move(onLanded)),
                            scaleToEx(0.1, {scale + 0.2, scale - 0.2}),
                            scaleToEx(0.08, {scale - 0.05, scale + 0.1}), scaleTo(0.08, scale)));
}

} // namespace quillmora::tween

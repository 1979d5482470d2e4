/*
 * Scrolls a column of items and scales each by its height in the view. A touch on the container
 * stops any settling and records where finger and container began; moves then go through follow(),
 * and the release through settle(), which glides back to the list's ends. Both move the container
 * with setInnerPosition(), which lays the items out again, so scales keep up with the scrolling.
 */
#include "game/extern/ScrollViewEx.h"

#include "platform/action/Actions.h"
#include "platform/core/Engine.h"

namespace quillmora {
namespace {

constexpr double autoYmin = 0.5;
constexpr double autoYmax = 1.2;
/// How much wider than high an item is scaled: sin 40 / |cos 40|, the angle in radians.
constexpr double widening = 1.1172149309238961;
// In units per second: 30 for each stepSeconds.
constexpr double settlingSpeed = 30 / stepSeconds;

} // namespace

ScrollViewEx::ScrollViewEx() : Node(stageSize()), container(add<Node>()) {
    container.setTouchListener({
        .began =
            [this](const Touch& touch) {
                const bool isInside = container.hitTest(touch.location);
                if (isInside) {
                    // Stopped before the position is read, or the glide would go on moving the
                    // container away from the recorded start.
                    settling.stop();
                    touchStart = {container.getPosition().y, convertToNodeSpace(touch.location).y};
                }
                return isInside;
            },
        .moved =
            [this](const Touch& touch) {
                if (container.hitTest(touch.location))
                    follow(convertToNodeSpace(touch.location).y);
            },
        .ended =
            [this](const Touch& touch) {
                if (container.hitTest(touch.location))
                    settle();
            },
        .swallows = false,
    });
}

Node& ScrollViewEx::addChildEx(std::unique_ptr<Node> item) {
    // Counted before the item is added, so the first is child1.
    item->setName(fmt::format("child{}", container.getChildren().size() + 1));
    Node& added = container.addChild(std::move(item));
    layOut();
    return added;
}

void ScrollViewEx::setInnerPosition(Vector2D point) {
    container.setPosition(point);
    layOut();
}

void ScrollViewEx::setEffectEnabled(bool isEnabled) {
    effectEnabled = isEnabled;
    layOut();
}

void ScrollViewEx::layOut() {
    const Node* below = nullptr;
    // Runs from the bottom item up, since each place depends on the position and scale just given
    // to the item below. With that one at 100, 80 high and scaled 0.85, and a distance of 100, the
    // next stands at 100 + 34 + 200 = 334.
    for (Node* item : container.getChildren()) {
        item->setScales(scaleAt(item->getPosition().y + container.getPosition().y));
        if (below)
            item->setPositionY(below->getPosition().y +
                               below->getContentSize().height / 2 * below->getScales().y + 2 * childDistance);
        below = item;
    }
}

Vector2D ScrollViewEx::scaleAt(double heightInView) const {
    if (!effectEnabled)
        return {1, 1};
    // The bottom edge gives 1.2 and the top edge 0.5, and items beyond either keep that edge's
    // scale. Halfway up it is 0.85, with a width scale of about 0.95.
    const double upright =
        mix(autoYmax, autoYmin, std::clamp(heightInView / getContentSize().height, 0.0, 1.0));
    return {upright * widening, upright};
}

void ScrollViewEx::follow(double fingerY) {
    const double view = getContentSize().height;
    // Held a third of the view past either end; a list shorter than a third of the view is held at
    // its lower bound, which then lies above the upper one.
    const double lowest = view * 2 / 3 - container.getContentSize().height;
    // Worked out from the start of the touch rather than from the last move, so the finger finds
    // its point again after being held at an end.
    const double wanted = touchStart.containerY + fingerY - touchStart.fingerY;
    // With a view of 900 and a list of 1500 the container stays between -900 and 300. std::clamp
    // would not do, as it needs its lower bound not to exceed the upper one.
    setInnerPosition({container.getPosition().x, std::max(std::min(wanted, view / 3), lowest)});
}

void ScrollViewEx::settle() {
    const Vector2D now = container.getPosition();
    // In a view of 900 a list of 1500 rests anywhere from -600 to 0: from -750 it glides to -600,
    // from 200 to 0, and at -300 it stays.
    const double target =
        now.y > 0 ? 0 : std::max(now.y, getContentSize().height - container.getContentSize().height);
    // The duration grows with the distance, so the speed is the same for a short way as for a long
    // one. The handle is kept for the next touch to stop.
    settling = runAction(
        countTo(std::abs(target - now.y) / settlingSpeed, now.y, target, [this, x = now.x](double y) {
            setInnerPosition({x, y});
        }));
}

} // namespace quillmora

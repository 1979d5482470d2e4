#include "platform/ui/ScrollView.h"

#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/TouchDispatcher.h"

#include <utility>

namespace quillmora {
namespace {

/// A finger may wander this far and still be pressing.
constexpr double dragThreshold = 14;
/// A drag past an end slows to a halt at this share of the view.
constexpr double longestOverscroll = 0.35;
/// In design units a second: the speed at which a glide ends, and above which a touch only catches it.
constexpr double restingSpeed = 20;
constexpr double catchingSpeed = 200;
/// What is left after one step: of the speed, of the speed past an end, and of the way to a goal.
constexpr double friction = 0.95;
constexpr double frictionPastEnd = 0.55;
constexpr double approach = 0.78;

} // namespace

ScrollView::ScrollView(Size size, ScrollDirection direction) : Panel(size), direction(direction) {
    setClippingEnabled(true).setTouchEnabled(true);
    own(scheduler().every(0, [this] { step(); }));
}

ScrollView& ScrollView::setDirection(ScrollDirection newDirection) {
    direction = newDirection;
    return *this;
}

void ScrollView::jumpTo(double newOffset) {
    speed = 0;
    goal.reset();
    setOffset(withinEnds(newOffset));
}

void ScrollView::scrollTo(double newOffset) {
    speed = 0;
    goal = withinEnds(newOffset);
}

double ScrollView::contentLength() const {
    double length = 0;
    for (const Node* node : getChildren()) {
        const Rect box = node->getBoundingBox();
        if (node->isVisible())
            length = std::max(length, offset + (isVertical() ? viewLength() - box.bottom() : box.right()));
    }
    return length;
}

void ScrollView::placeChildren(double change) {
    for (Node* node : getChildren())
        node->setPosition(node->getPosition() + (isVertical() ? Vector2D{0, change} : Vector2D{-change, 0}));
}

void ScrollView::placeAt(Node& node, double distance) const {
    const Size box = node.getContentSize();
    const Vector2D centred = getContentSize().center() - box.center();
    const Vector2D corner = isVertical() ? Vector2D{centred.x, viewLength() - distance + offset - box.height}
                                         : Vector2D{distance - offset, centred.y};
    node.setPosition(corner + box.at(node.getAnchorPoint()));
}

void ScrollView::onPress(TouchPhase phase) {
    if (phase == TouchPhase::began) {
        if (std::abs(std::exchange(speed, 0)) > catchingSpeed)
            touchDispatcher().keepOnlyFor(*this);
    } else if (phase == TouchPhase::moved) {
        follow(getTouch());
    } else if (std::exchange(dragging, false)) {
        onRelease(travel(getTouch().start, getTouch().location));
    }
}

void ScrollView::follow(const Touch& touch) {
    if (!dragging) {
        if (std::abs(travel(touch.start, touch.location)) < dragThreshold)
            return;
        dragging = true;
        goal.reset();
        touchDispatcher().keepOnlyFor(*this);
    }
    const double wanted = offset + travel(touch.previous, touch.location);
    const double overscroll = wanted - withinEnds(wanted);
    const double earlier = offset - withinEnds(offset);
    if (std::abs(overscroll) <= std::abs(earlier))
        return setOffset(wanted);
    const double limit = viewLength() * longestOverscroll;
    const double give = 0.5 * std::max(0.0, 1 - std::abs(earlier) / limit);
    setOffset(withinEnds(wanted) + std::clamp(mix(earlier, overscroll, give), -limit, limit));
}

void ScrollView::step() {
    if (!isRunning())
        return;
    if (dragging)
        speed = mix(speed, (offset - offsetAtLastStep) / stepSeconds, 0.4);
    else if (goal)
        approachGoal();
    else
        glide();
    offsetAtLastStep = offset;
    placeChildren(0);
}

void ScrollView::glide() {
    const bool pastEnd = std::abs(offset - withinEnds(offset)) > 1e-6;
    speed *= pastEnd ? frictionPastEnd : friction;
    if (std::abs(speed) > restingSpeed)
        setOffset(offset + speed * stepSeconds);
    else if (pastEnd)
        scrollTo(offset);
    else
        speed = 0;
}

void ScrollView::approachGoal() {
    if (std::abs(*goal - offset) > 1)
        return setOffset(mix(*goal, offset, approach));
    setOffset(*std::exchange(goal, std::nullopt));
    onArrive();
}

void ScrollView::setOffset(double newOffset) {
    placeChildren(newOffset - std::exchange(offset, newOffset));
}

double ScrollView::travel(Vector2D from, Vector2D to) const {
    const Vector2D move = nodeToWorld().inverse().turn(to - from);
    return isVertical() ? move.y : -move.x;
}

} // namespace quillmora

#include "game/view/city/MapDrag.h"

#include "game/const/Config.h"
#include "platform/scene/TouchDispatcher.h"

#include <algorithm>
#include <cmath>

namespace quillmora {
namespace {

/// A finger that strays less than this may still be tapping a level, so the level keeps the touch.
constexpr double tapSlack = 8;
/// The move that follows so many is left out.
constexpr int movesInARow = 4;
/// In units a second.
constexpr double slowestFling = 500;
/// What the fling loses each second, in shares of its first speed.
constexpr double flingBraking = 5;
/// The share of the window's height by which the map can be pulled past either end.
constexpr double overscrollShare = 1.0 / 3;
/// The spring back's speed, in units a second, and the time that each frame adds to it.
constexpr double accspeed = 3000;
constexpr double springFrameTime = 0.01;

} // namespace

MapDrag::MapDrag(Node& scroller, const Node& container, std::function<void(double)> scrollTo)
    : scroller(scroller), container(container), scrollTo(std::move(scrollTo)) {
    scroller.setTouchListener({
        .began = [this](const Touch& touch) { return press(touch); },
        .moved = [this](const Touch& touch) { move(touch); },
        .ended = [this](const Touch& touch) { release(touch); },
        .cancelled = [this](const Touch&) { onContainerTouchEnd(); },
        .swallows = false,
        .watchesChildren = true,
    });
    scroller.schedulerUpdate([this] { update(); });
}

double MapDrag::farEnd() const {
    return std::min(scroller.getContentSize().height - container.getContentSize().height, 0.0);
}

std::optional<Vector2D> MapDrag::onContainer(const Touch& touch) const {
    if (!container.hitTest(touch.location))
        return std::nullopt;
    return container.convertToNodeSpace(touch.location);
}

bool MapDrag::press(const Touch& touch) {
    if (springFrom)
        return false;
    MoveCount = 0;
    const std::optional<Vector2D> point = onContainer(touch);
    if (!point)
        return false;
    // The next frame ends a fling that is still running.
    GSpeed.reset();
    beginPoint = *point;
    movePoint.reset();
    isTaken = false;
    return true;
}

void MapDrag::move(const Touch& touch) {
    if (springFrom)
        return;
    if (!isTaken && std::abs(touch.location.y - touch.start.y) >= tapSlack) {
        isTaken = true;
        touchDispatcher().keepOnlyFor(scroller);
    }
    if (MoveCount >= movesInARow) {
        MoveCount = 0;
        return;
    }
    ++MoveCount;
    if (const std::optional<Vector2D> point = onContainer(touch)) {
        movePoint = *point;
        onContainerTouchMove(*point);
    }
}

void MapDrag::release(const Touch& touch) {
    if (springFrom)
        return;
    // Lifted beyond the map, the finger leaves it where it is.
    const std::optional<Vector2D> point = onContainer(touch);
    if (!point)
        return;
    if (!movePoint) {
        onContainerTouchEnd();
        return;
    }
    endPoint = *point;
    GSpeed = std::max(std::abs(endPoint.y - movePoint->y) * Config::FRAME_RATE, slowestFling);
    speedDt = flingBraking * *GSpeed;
    InertiaMove = true;
}

void MapDrag::update() {
    if (springFrom) {
        frameTimeCount += springFrameTime;
        const double travel = frameTimeCount * accspeed;
        const double y = springTo < *springFrom ? std::max(*springFrom - travel, springTo)
                                                : std::min(*springFrom + travel, springTo);
        scrollTo(y);
        if (y == springTo)
            springFrom.reset();
    }
    if (!InertiaMove)
        return;
    if (GSpeed) {
        const double s = *GSpeed / Config::FRAME_RATE;
        if (endPoint.y > movePoint->y)
            onContainerTouchMove({endPoint.x, endPoint.y - s});
        else if (endPoint.y < movePoint->y)
            onContainerTouchMove({endPoint.x, endPoint.y + s});
        *GSpeed -= speedDt / Config::FRAME_RATE;
    }
    if (!GSpeed || *GSpeed <= 0) {
        InertiaMove = false;
        onContainerTouchEnd();
    }
}

void MapDrag::onContainerTouchMove(Vector2D q) {
    const double overscroll = scroller.getContentSize().height * overscrollShare;
    const double y = scrolled() + q.y - beginPoint.y;
    const double allowed = std::clamp(y, farEnd() - overscroll, overscroll);
    // At a limit the fling has nowhere left to go.
    if (allowed != y && GSpeed)
        GSpeed = 0;
    scrollTo(allowed);
}

void MapDrag::onContainerTouchEnd() {
    const double rest = std::clamp(scrolled(), farEnd(), 0.0);
    if (rest == scrolled())
        return;
    springFrom = scrolled();
    springTo = rest;
    frameTimeCount = 0;
}

} // namespace quillmora

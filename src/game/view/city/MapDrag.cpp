#include "game/view/city/MapDrag.h"

#include "game/const/Config.h"
#include "platform/scene/TouchDispatcher.h"

#include <algorithm>
#include <cmath>

namespace quillmora {
namespace {

/// A finger that strays less than this is still tapping.
constexpr double tapSlack = 8;
/// The move that follows so many is skipped.
constexpr int movesInARow = 4;
constexpr double slowestFling = 500;
constexpr double flingSeconds = 0.2;
/// In units a frame.
constexpr double springStep = 30;

double travel(const Touch& touch) {
    return touch.location.y - touch.start.y;
}

} // namespace

MapDrag::MapDrag(Node& scroller, const Node& container, std::function<void(double)> scrollTo)
    : scroller(scroller), container(container), scrollTo(std::move(scrollTo)) {
    scroller.setTouchListener({
        .began = [this](const Touch&) { return press(); },
        .moved = [this](const Touch& touch) { move(touch); },
        .ended = [this](const Touch& touch) { release(touch); },
        .cancelled = [this](const Touch&) { springBack(); },
        .swallows = false,
        .watchesChildren = true,
    });
    scroller.schedulerUpdate([this] { update(); });
}

double MapDrag::farEnd() const {
    return std::min(scroller.getContentSize().height - container.getContentSize().height, 0.0);
}

bool MapDrag::press() {
    if (motion == Motion::springing)
        return false;
    motion = Motion::pressed;
    pressedY = scrolled();
    MoveCount = 0;
    return true;
}

void MapDrag::move(const Touch& touch) {
    if (motion == Motion::pressed) {
        if (std::abs(travel(touch)) < tapSlack)
            return;
        motion = Motion::dragged;
        touchDispatcher().keepOnlyFor(scroller);
    }
    if (++MoveCount > movesInARow) {
        MoveCount = 0;
        return;
    }
    const double y = pressedY + travel(touch);
    if (y != scrolled())
        lastStep = y - scrolled();
    pullTo(y);
}

void MapDrag::release(const Touch& touch) {
    if (motion != Motion::dragged || !pullTo(pressedY + travel(touch)) || !scroller.hitTest(touch.location)) {
        springBack();
        return;
    }
    motion = Motion::flung;
    GSpeed = std::copysign(std::max(std::abs(lastStep) * Config::FRAME_RATE, slowestFling), lastStep);
    speedDt = GSpeed / flingSeconds;
}

void MapDrag::update() {
    if (motion == Motion::flung) {
        const bool isFree = pullTo(scrolled() + GSpeed / Config::FRAME_RATE);
        GSpeed -= speedDt / Config::FRAME_RATE;
        if (!isFree || GSpeed * speedDt <= 0)
            springBack();
    } else if (motion == Motion::springing) {
        const double rest = std::clamp(scrolled(), farEnd(), 0.0);
        scrollTo(std::clamp(rest, scrolled() - springStep, scrolled() + springStep));
        springBack();
    }
}

bool MapDrag::pullTo(double y) {
    const double overscroll = scroller.getContentSize().height / 3;
    const double allowed = std::clamp(y, farEnd() - overscroll, overscroll);
    scrollTo(allowed);
    return allowed == y;
}

void MapDrag::springBack() {
    motion = scrolled() > 0 || scrolled() < farEnd() ? Motion::springing : Motion::none;
}

} // namespace quillmora

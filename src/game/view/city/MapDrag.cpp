#include "game/view/city/MapDrag.h"

#include "game/const/Config.h"
#include "platform/scene/TouchDispatcher.h"

#include <algorithm>
#include <cmath>

namespace quillmora {
namespace {

/// A finger that strays less than this is still tapping.
constexpr double tapSlack = 8;
/// The move that follows so many is left out.
constexpr int movesInARow = 4;
/// In units a second.
constexpr double slowestFling = 500;
constexpr double flingSeconds = 0.2;
/// The share of the window's height by which the map can be pulled past either end.
constexpr double overscrollShare = 1.0 / 3;
/// In units a frame.
constexpr double springStep = 30;

} // namespace

MapDrag::MapDrag(Node& scroller, const Node& container, std::function<void(double)> scrollTo)
    : scroller(scroller), container(container), scrollTo(std::move(scrollTo)) {
    scroller.setTouchListener({
        .began = [this](const Touch& touch) { return press(touch); },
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

bool MapDrag::press(const Touch& touch) {
    if (motion == Motion::springing || !container.hitTest(touch.location))
        return false;
    MoveCount = 0;
    lastStep.reset();
    pressedY = scrolled();
    // A touch stops the fling where it is, from where the map comes back if that is past an end.
    if (motion == Motion::flung)
        springBack();
    if (motion != Motion::springing)
        motion = Motion::pressed;
    return true;
}

void MapDrag::move(const Touch& touch) {
    if (motion == Motion::pressed && std::abs(touch.location.y - touch.start.y) >= tapSlack) {
        motion = Motion::dragged;
        touchDispatcher().keepOnlyFor(scroller);
    }
    if (motion != Motion::pressed && motion != Motion::dragged)
        return;
    if (++MoveCount > movesInARow) {
        MoveCount = 0;
        return;
    }
    if (motion == Motion::dragged && container.hitTest(touch.location)) {
        const double before = scrolled();
        pullTo(pressedY + touch.location.y - touch.start.y);
        lastStep = scrolled() - before;
    }
}

void MapDrag::release(const Touch& touch) {
    if (motion == Motion::springing)
        return;
    // Lifted beyond the map, the finger still lets it come back from past an end.
    if (!lastStep || !container.hitTest(touch.location)) {
        springBack();
        return;
    }
    motion = Motion::flung;
    GSpeed = std::max(std::abs(*lastStep) * Config::FRAME_RATE, slowestFling);
    speedDt = GSpeed / flingSeconds;
}

void MapDrag::update() {
    if (motion == Motion::flung) {
        // After a last move that left the map where it was, the fling has no way to go and only
        // waits out its time.
        if (*lastStep != 0 && !pullTo(scrolled() + std::copysign(GSpeed / Config::FRAME_RATE, *lastStep)))
            GSpeed = 0;
        GSpeed -= speedDt / Config::FRAME_RATE;
        if (GSpeed <= 0)
            springBack();
    } else if (motion == Motion::springing) {
        const double rest = std::clamp(scrolled(), farEnd(), 0.0);
        scrollTo(std::clamp(rest, scrolled() - springStep, scrolled() + springStep));
        springBack();
    }
}

bool MapDrag::pullTo(double y) {
    const double overscroll = scroller.getContentSize().height * overscrollShare;
    const double allowed = std::clamp(y, farEnd() - overscroll, overscroll);
    scrollTo(allowed);
    return allowed == y;
}

void MapDrag::springBack() {
    motion = scrolled() > 0 || scrolled() < farEnd() ? Motion::springing : Motion::none;
}

} // namespace quillmora

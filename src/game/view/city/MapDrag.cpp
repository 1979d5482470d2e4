#include "game/view/city/MapDrag.h"

#include "game/const/Config.h"
#include "game/view/city/MapPerspective.h"
#include "platform/scene/TouchDispatcher.h"

#include <algorithm>
#include <cmath>

namespace quillmora {
namespace {

/// A finger that strays less than this is still tapping.
constexpr double tapSlack = 8;
/// In units a second. A map that is slower counts as standing still.
constexpr double slowestFling = 200;
constexpr double flingSeconds = 0.5;
/// The perspective about doubles these two in the middle of the window: the share of its height by which
/// the map can be pulled past an end, and the units that it comes back in a frame.
constexpr double overscrollShare = 1.0 / 6;
constexpr double springStep = 15;

/// How far the flat map must move for the land that was touched to be under the pointer again.
double flatTravel(const Touch& touch) {
    return mapPerspective::flatYOfLand(touch.location.y) - mapPerspective::flatYOfLand(touch.start.y);
}

} // namespace

MapDrag::MapDrag(Node& scroller, const Node& container, std::function<void(double)> scrollTo)
    : scroller(scroller), container(container), scrollTo(std::move(scrollTo)) {
    scroller.setTouchListener({
        .began = [this](const Touch&) { return press(); },
        .moved = [this](const Touch& touch) { move(touch); },
        .ended = [this](const Touch&) { release(); },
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
    // A touch that catches the gliding map does not also choose the level that happens to pass.
    if (motion == Motion::flung && std::abs(GSpeed) >= slowestFling)
        takeOver();
    else
        motion = Motion::pressed;
    pressedY = scrolled();
    trail.fill(pressedY);
    return true;
}

void MapDrag::takeOver() {
    motion = Motion::dragged;
    touchDispatcher().keepOnlyFor(scroller);
}

void MapDrag::move(const Touch& touch) {
    if (motion == Motion::pressed && std::abs(touch.location.y - touch.start.y) >= tapSlack)
        takeOver();
    if (motion == Motion::dragged)
        pullTo(pressedY + flatTravel(touch));
}

void MapDrag::release() {
    GSpeed = (scrolled() - trail.front()) * Config::FRAME_RATE / static_cast<double>(trail.size() - 1);
    speedDt = GSpeed / flingSeconds;
    if (std::abs(GSpeed) >= slowestFling && !isPastAnEnd())
        motion = Motion::flung;
    else
        springBack();
}

void MapDrag::update() {
    if (motion == Motion::dragged) {
        std::shift_left(trail.begin(), trail.end(), 1);
        trail.back() = scrolled();
    } else if (motion == Motion::flung) {
        pullTo(scrolled() + GSpeed / Config::FRAME_RATE);
        GSpeed -= speedDt / Config::FRAME_RATE;
        if (isPastAnEnd() || GSpeed * speedDt <= 0)
            springBack();
    } else if (motion == Motion::springing) {
        const double rest = std::clamp(scrolled(), farEnd(), 0.0);
        scrollTo(std::clamp(rest, scrolled() - springStep, scrolled() + springStep));
        springBack();
    }
}

void MapDrag::pullTo(double y) {
    const double overscroll = scroller.getContentSize().height * overscrollShare;
    scrollTo(std::clamp(y, farEnd() - overscroll, overscroll));
}

void MapDrag::springBack() {
    motion = isPastAnEnd() ? Motion::springing : Motion::none;
}

} // namespace quillmora

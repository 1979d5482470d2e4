/*
 * Shows part of a sprite by turning the percentage into a polygon in the unit square, which is
 * handed to the sprite's drawing.
 */
#include "platform/render/ProgressTimer.h"

namespace quillmora {
namespace {

using Sweep = ProgressTimer::Sweep;

std::vector<Vector2D> box(double left, double bottom, double right, double top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// From the middle of the unit square to its rim; `turn` is 1 for clockwise and -1 for the other way.
std::vector<Vector2D> sector(double share, double turn) {
    const auto onRim = [turn](double degrees) {
        // Degrees count from twelve o'clock, while polar angles count from three. Dividing by
        // twice the longer side stretches the ray to the rim: at 45 degrees it ends at the corner
        // (1, 1).
        const Vector2D ray = Vector2D::polar(toRadians(90 - degrees * turn), 1);
        return Vector2D{0.5, 0.5} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    std::vector<Vector2D> corners{{0.5, 0.5}, onRim(0)};
    // Adds the square's corners that the sweep has passed. A share of 0.25 gives the middle, (0.5,
    // 1), (1, 1) and (1, 0.5); a share of 1 passes all four and ends where it began.
    for (int corner = 45; corner < share * 360; corner += 90)
        corners.push_back(onRim(corner));
    corners.push_back(onRim(share * 360));
    return corners;
}

std::vector<Vector2D> shownPart(Sweep sweep, double share) {
    switch (sweep) {
    case Sweep::rightwards:
        return box(0, 0, share, 1);
    case Sweep::leftwards:
        return box(1 - share, 0, 1, 1);
    case Sweep::upwards:
        return box(0, 0, 1, share);
    case Sweep::downwards:
        return box(0, 1 - share, 1, 1);
    default:
        return sector(share, sweep == Sweep::clockwise ? 1 : -1);
    }
}

} // namespace

ProgressTimer::ProgressTimer(std::string_view picture, Sweep sweep) : Sprite(picture), sweep(sweep) {}

ProgressTimer& ProgressTimer::setPercentage(double percent) {
    // shownPart() needs a share from 0 to 1, or its shapes would leave the picture.
    percentage = std::clamp(percent, 0.0, 100.0);
    return *this;
}

void ProgressTimer::draw(Canvas& canvas, const DrawState& state) {
    if (percentage > 0)
        drawPart(canvas, state, shownPart(sweep, percentage / 100));
}

std::unique_ptr<Node> ProgressTimer::cloneKind() const {
    auto copy = cloneSprite<ProgressTimer>();
    copy->sweep = sweep;
    copy->percentage = percentage;
    return copy;
}

} // namespace quillmora

/*
 * Turns a node's flat height into a drawn height and scale. Both come from its nearness to the
 * bottom, raised to a power, so things bunch up and shrink towards the horizon.
 */
#include "game/view/city/MapPerspective.h"

#include "game/manager/Global.h"

#include <cmath>

namespace quillmora::mapPerspective {
namespace {

/// Where things reach their full size, below the window.
constexpr double scaleBottom = -300;
/// How far above the land the fog floats at the horizon.
constexpr double fogLift = 400;

/// 0 at the horizon, 1 at the bottom.
double nearness(double y, double horizon, double bottom) {
    return (horizon - y) / (horizon - bottom);
}

Vector2D scaleAt(const MapLayerRow& kind, double y, double horizon) {
    // Cubing keeps things small until they are close: halfway down, only 0.125 of the growth is
    // done.
    const double share = std::pow(std::clamp(nearness(y, horizon, scaleBottom), 0.0, 1.0), 3);
    return {std::lerp(kind.Xmindt, kind.Xmaxdt, share), std::lerp(kind.mindt, kind.maxdt, share)};
}

// Both ends stay fixed and what lies between is pushed up. With the horizon at 1000, bottom 0 and
// power 2, 500 becomes 750.
double curve(double y, double horizon, double bottom, int power) {
    return horizon - std::pow(nearness(y, horizon, bottom), power) * (horizon - bottom);
}

} // namespace

double scaleHeight() {
    return stageHeight() * 5 / 4;
}

bool hasRule(const MapLayerRow& kind) {
    return kind.isScale &&
           (kind.level == island || kind.level == fog || kind.level == farCloud || kind.level == nearCloud);
}

std::optional<Placement> place(const MapLayerRow& kind, double flatY, double nodeHeight) {
    const double bottom = kind.level == island || kind.level == nearCloud ? scaleBottom : 0;
    const double y = flatY - bottom;
    // This also keeps y below the horizon, so nearness stays positive for the powers that follow.
    if (y > stageHeight() || y < bottom - nodeHeight)
        return std::nullopt;

    if (kind.level == fog) {
        const double horizon = scaleHeight() * 4 / 3;
        const double rise = curve(y, horizon, bottom, 2) * (y >= horizon - nodeHeight / 2 ? 3 : 1);
        return Placement{rise + y / horizon * fogLift, scaleAt(kind, y, horizon)};
    }
    const int power = kind.level == island ? 3 : kind.level == farCloud ? 5 : 2;
    return Placement{curve(y, scaleHeight(), bottom, power), scaleAt(kind, y, scaleHeight())};
}

} // namespace quillmora::mapPerspective

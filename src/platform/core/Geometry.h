#pragma once

#include "platform/core/Vector2D.h"

#include <numbers>

namespace quillmora {

constexpr double toDegrees(double radians) {
    return radians / std::numbers::pi * 180;
}

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The value `share` of the way from `from` to `to`; the share may overshoot.
template <class T>
constexpr T mix(T from, T to, double share) {
    return from + (to - from) * share;
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height) : width(width), height(height) {}

    /// The point at an anchor such as {0.5, 1}.
    constexpr Vector2D at(Vector2D anchor) const { return {width * anchor.x, height * anchor.y}; }
    constexpr Vector2D center() const { return at({0.5, 0.5}); }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    /// The bottom left corner.
    Vector2D origin;
    Size size;

    constexpr double left() const { return origin.x; }
    constexpr double right() const { return origin.x + size.width; }
    constexpr double bottom() const { return origin.y; }
    constexpr double top() const { return origin.y + size.height; }
    constexpr Vector2D center() const { return origin + size.center(); }
    constexpr bool contains(Vector2D point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() &&
               other.bottom() < top();
    }
    /// The smallest rectangle around both.
    constexpr Rect united(const Rect& other) const {
        const Vector2D low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
        return {low, {std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// The largest rectangle of that shape in the middle of the room.
constexpr Rect fitInto(const Rect& room, Size shape) {
    const double scale = std::min(room.size.width / shape.width, room.size.height / shape.height);
    const Size fitted{shape.width * scale, shape.height * scale};
    return {room.center() - fitted.center(), fitted};
}

/// Takes a point to `xAxis * x + yAxis * y + origin`.
struct Transform {
    Vector2D xAxis{1, 0};
    Vector2D yAxis{0, 1};
    Vector2D origin;

    constexpr Vector2D turn(Vector2D step) const { return xAxis * step.x + yAxis * step.y; }
    constexpr Vector2D apply(Vector2D point) const { return turn(point) + origin; }

    /// The smallest upright rectangle around the transformed one.
    constexpr Rect bounds(const Rect& rect) const {
        const Vector2D across = xAxis * rect.size.width;
        const Vector2D up = yAxis * rect.size.height;
        const Vector2D low{std::min(across.x, 0.0) + std::min(up.x, 0.0),
                           std::min(across.y, 0.0) + std::min(up.y, 0.0)};
        const Vector2D extent = across + up - low * 2;
        return {apply(rect.origin) + low, {extent.x, extent.y}};
    }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }

    /// Of a transform that flattens the plane, one that takes every point far out of reach.
    constexpr Transform inverse() const {
        const double area = xAxis.crossProd(yAxis);
        if (area == 0)
            return {{}, {}, {-1e9, -1e9}};
        Transform result{Vector2D{yAxis.y, -xAxis.y} / area, Vector2D{-yAxis.x, xAxis.x} / area, {}};
        result.origin = result.turn(origin) * -1;
        return result;
    }
};

} // namespace quillmora

/*
 * A plain value type for plane geometry. The named operations return new vectors, and the
 * operators forward to them, while the setters, truncate, normalize, reverse and zero change the
 * vector in place. Setting a length or an angle goes through polar form, so the result is rounded.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace quillmora {

/// Lets whole and fractional numbers stand side by side in braces: `{0.5, row * 80}`.
template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point, a step or a speed in design units; y grows upwards.
struct Vector2D {
    double x = 0;
    double y = 0;

    constexpr Vector2D() = default;
    // Each coordinate deduces its own type and is converted to double here, so an int and a double
    // may be mixed.
    constexpr Vector2D(Number auto x, Number auto y) : x(x), y(y) {}

    constexpr Vector2D add(Vector2D v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2D subtract(Vector2D v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2D multiply(double k) const { return {x * k, y * k}; }
    constexpr Vector2D divide(double k) const { return {x / k, y / k}; }
    // A quarter turn anticlockwise: {1, 0} becomes {0, 1}.
    constexpr Vector2D getPerp() const { return {-y, x}; }
    constexpr double dotProd(Vector2D v) const { return x * v.x + y * v.y; }
    // Positive when v lies anticlockwise of this vector: {1, 0} with {0, 1} gives 1, the other way
    // round -1.
    constexpr double crossProd(Vector2D v) const { return x * v.y - y * v.x; }
    // Spares the square root; compare it with a squared distance.
    constexpr double distSQ(Vector2D v) const { return subtract(v).getLengthSQ(); }
    constexpr double getLengthSQ() const { return dotProd(*this); }
    double getLength() const { return std::sqrt(getLengthSQ()); }
    /// In radians, anticlockwise from the x axis; 0 for the zero vector.
    double getAngle() const { return std::atan2(y, x); }

    // The zero vector has angle 0, so setting its length to 3 gives {3, 0}.
    void setLength(double length) { *this = polar(getAngle(), length); }
    void setAngle(double radians) { *this = polar(radians, getLength()); }
    // A shorter vector keeps its length, though it is still rebuilt from its angle.
    void truncate(double longest) { setLength(std::min(longest, getLength())); }
    // The zero vector has no direction to keep and would divide by zero, so it becomes the unit
    // vector along x.
    void normalize() { *this = isZero() ? Vector2D{1, 0} : divide(getLength()); }
    constexpr void reverse() { *this = multiply(-1); }
    constexpr Vector2D& zero() { return *this = {}; }

    constexpr bool isZero() const { return equals({}); }
    bool isNormalized() const { return getLength() == 1; }
    constexpr bool equals(Vector2D v) const { return *this == v; }

    static Vector2D polar(double radians, double length) {
        return {std::cos(radians) * length, std::sin(radians) * length};
    }

    constexpr bool operator==(const Vector2D&) const = default;
    constexpr Vector2D operator+(Vector2D v) const { return add(v); }
    constexpr Vector2D operator-(Vector2D v) const { return subtract(v); }
    constexpr Vector2D operator*(double k) const { return multiply(k); }
    constexpr Vector2D operator/(double k) const { return divide(k); }
    constexpr Vector2D& operator+=(Vector2D v) { return *this = add(v); }
};

} // namespace quillmora

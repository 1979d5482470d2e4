#pragma once

#include <cstdint>

namespace quillmora {

/// A colour; white and opaque unless told otherwise.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Rgba&) const = default;

    /// This colour tinted by another.
    constexpr Rgba operator*(Rgba tint) const {
        return {scale(r, tint.r), scale(g, tint.g), scale(b, tint.b), scale(a, tint.a)};
    }

    /// The nearest channel value.
    static constexpr std::uint8_t channel(double value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): positive here, and lround is not constexpr.
        return value <= 0 ? 0 : value >= 255 ? 255 : static_cast<std::uint8_t>(value + 0.5);
    }

private:
    static constexpr std::uint8_t scale(int value, int by) {
        return static_cast<std::uint8_t>((value * by + 127) / 255);
    }
};

constexpr Rgba mix(Rgba from, Rgba to, double share) {
    const auto between = [share](int a, int b) { return Rgba::channel(a + (b - a) * share); };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

} // namespace quillmora

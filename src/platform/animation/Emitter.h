#pragma once

#include "platform/render/Canvas.h"

#include <optional>

namespace quillmora {

class Random;

/// What a particle file says (docs/formats.md).
struct Emitter {
    /// A number that differs from particle to particle, and may change over a particle's life.
    struct Varied {
        double middle = 0;
        double vary = 0;
        std::optional<double> end;

        double draw(Random& random) const;
    };

    /// Each file is read once. A missing or faulty one is an error.
    static std::shared_ptr<const Emitter> load(const std::string& file);

    double longestLife() const { return life.middle + life.vary; }

    std::string picture;
    Blend blend = Blend::normal;
    /// Negative: for ever.
    double duration = 0;
    double rate = 0;
    int burst = 0;
    bool follows = true;
    Varied life{1};
    Varied angle{90};
    Varied speed;
    Varied size{32};
    Varied spin;
    Vector2D area;
    Vector2D gravity;
    Rgba startColor;
    Rgba endColor;
};

} // namespace quillmora

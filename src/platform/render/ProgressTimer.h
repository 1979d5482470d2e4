#pragma once

#include "platform/render/Sprite.h"

namespace quillmora {

/// A picture of which only a share is shown. It starts empty.
class ProgressTimer final : public Sprite {
public:
    /// The way in which the shown part grows. The round ones start at twelve o'clock.
    enum class Sweep { rightwards, leftwards, upwards, downwards, clockwise, anticlockwise };

    explicit ProgressTimer(std::string_view picture = {}, Sweep sweep = Sweep::clockwise);

    double getPercentage() const { return percentage; }
    /// Kept between 0 and 100.
    ProgressTimer& setPercentage(double percent);

private:
    void draw(Canvas& canvas, const DrawState& state) override;
    std::unique_ptr<Node> cloneKind() const override;

    Sweep sweep;
    double percentage = 0;
};

} // namespace quillmora

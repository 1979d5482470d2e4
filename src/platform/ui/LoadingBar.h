#pragma once

#include "platform/ui/Control.h"

namespace quillmora {

/// A bar that fills from the left. A sliced picture keeps both its ends; any other is cut off.
class LoadingBar final : public Control {
public:
    using Control::Control;

    double getPercent() const { return percent; }
    /// Kept between 0 and 100.
    LoadingBar& setPercent(double newPercent);

private:
    void draw(Canvas& canvas, const DrawState& state) override;
    std::unique_ptr<Node> cloneKind() const override;

    double percent = 100;
};

} // namespace quillmora

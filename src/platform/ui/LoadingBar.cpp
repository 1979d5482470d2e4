#include "platform/ui/LoadingBar.h"

namespace quillmora {

LoadingBar& LoadingBar::setPercent(double newPercent) {
    // Also takes the NaN of 0 out of 0 for empty.
    percent = newPercent > 0 ? std::min(newPercent, 100.0) : 0;
    return *this;
}

void LoadingBar::draw(Canvas& canvas, const DrawState& state) {
    const double share = percent / 100;
    const Size size = getContentSize();
    if (share == 0)
        return;
    if (getSlice() == Slice{})
        drawPart(canvas, state, std::array<Vector2D, 4>{{{0, 0}, {share, 0}, {share, 1}, {0, 1}}});
    else
        drawPicture(canvas, state, getFrame(), {{}, {size.width * share, size.height}}, isGrey());
}

std::unique_ptr<Node> LoadingBar::cloneKind() const {
    auto copy = cloneControl<LoadingBar>();
    copy->percent = percent;
    return copy;
}

} // namespace quillmora

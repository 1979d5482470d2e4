#pragma once

#include "platform/ui/ScrollView.h"

namespace quillmora {

/// Lines up its visible children by their sizes, in the order added. `add`, `addChild` and
/// `removeAllChildren` fill and empty it; the items take their places by the next step.
class ListView final : public ScrollView {
public:
    using ScrollView::ScrollView;

    ListView& setGap(double newGap);
    /// Places the items at once.
    void arrange() { placeChildren(0); }

private:
    double contentLength() const override;
    void placeChildren(double change) override;
    std::unique_ptr<Node> cloneKind() const override;

    double gap = 0;
};

} // namespace quillmora

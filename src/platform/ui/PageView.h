#pragma once

#include "platform/ui/ScrollView.h"

namespace quillmora {

/// Shows one of its children at a time, and turns to the next with a swipe. Pages count from 0.
class PageView final : public ScrollView {
public:
    explicit PageView(Size size = {}) : ScrollView(size, ScrollDirection::horizontal) {}

    /// Appends an empty page, of the view's size unless it is given one.
    Panel& addPage(std::optional<Size> size = {});
    int pageCount() const { return static_cast<int>(getChildren().size()); }

    /// The page that is shown or being scrolled to.
    int getCurPageIndex() const { return pageIndex; }
    void scrollToPage(int index);
    /// Without a scroll, and so without a turn event.
    void jumpToPage(int index);

    /// How far a swipe must go to turn the page.
    PageView& setTurnThreshold(double distance);
    /// Called at the end of every scroll, even one that comes back to the same page.
    PageView& setTurnHandler(Callback handler);

private:
    double contentLength() const override { return viewLength() * pageCount(); }
    void placeChildren(double change) override;
    void onRelease(double dragged) override;
    void onArrive() override;
    std::unique_ptr<Node> cloneKind() const override;

    int pageIndex = 0;
    double turnThreshold = 80;
    Callback turnHandler;
};

} // namespace quillmora

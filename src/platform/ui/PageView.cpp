#include "platform/ui/PageView.h"

namespace quillmora {

Panel& PageView::addPage(std::optional<Size> size) {
    Panel& page = add<Panel>(size.value_or(getContentSize()));
    placeChildren(0);
    return page;
}

void PageView::scrollToPage(int index) {
    pageIndex = std::clamp(index, 0, std::max(0, pageCount() - 1));
    scrollTo(viewLength() * pageIndex);
}

void PageView::jumpToPage(int index) {
    scrollToPage(index);
    jumpTo(viewLength() * pageIndex);
}

PageView& PageView::setTurnThreshold(double distance) {
    turnThreshold = distance;
    return *this;
}

PageView& PageView::setTurnHandler(Callback handler) {
    turnHandler = std::move(handler);
    return *this;
}

void PageView::placeChildren(double /*change*/) {
    int index = 0;
    for (Node* page : getChildren())
        placeAt(*page, viewLength() * index++);
}

void PageView::onRelease(double dragged) {
    scrollToPage(pageIndex + (dragged >= turnThreshold) - (dragged <= -turnThreshold));
}

void PageView::onArrive() {
    if (const Callback handler = turnHandler)
        handler();
}

std::unique_ptr<Node> PageView::cloneKind() const {
    auto copy = cloneScrollView<PageView>();
    copy->pageIndex = pageIndex;
    copy->turnThreshold = turnThreshold;
    return copy;
}

} // namespace quillmora

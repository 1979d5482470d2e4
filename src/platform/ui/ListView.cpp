#include "platform/ui/ListView.h"

namespace quillmora {

ListView& ListView::setGap(double newGap) {
    gap = newGap;
    return *this;
}

double ListView::contentLength() const {
    double length = -gap;
    for (const Node* item : getChildren())
        if (item->isVisible())
            length += gap + lengthOf(item->getContentSize());
    return length;
}

void ListView::placeChildren(double /*change*/) {
    double distance = 0;
    for (Node* item : getChildren()) {
        if (!item->isVisible())
            continue;
        placeAt(*item, distance);
        distance += lengthOf(item->getContentSize()) + gap;
    }
}

std::unique_ptr<Node> ListView::cloneKind() const {
    auto copy = cloneScrollView<ListView>();
    copy->gap = gap;
    return copy;
}

} // namespace quillmora

/*
 * Puts a non-null piece into a cell and points it back there.
 */
#include "game/view/battle/algorithm/ElementData.h"

namespace quillmora {

void ElementData::place(std::shared_ptr<WidgetData> piece) {
    widget = std::move(piece);
    widget->element = this;
    widget->x = x;
    widget->y = y;
}

} // namespace quillmora

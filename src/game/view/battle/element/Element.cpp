/*
 * Places itself at its cell's centre and shows the cell's block and fences.
 */
#include "game/view/battle/element/Element.h"

namespace quillmora {

// Keeps a reference, so the cell must outlive this view.
Element::Element(const ElementData& cell) : data(cell) {
    setPosition(cell.center());
    show(block, cell.block);
    updateVBlock();
    updateHBlock();
}

void Element::show(Goods*& view, const std::optional<GoodsRow>& goods) {
    if (view)
        view->removeFromParent();
    view = goods ? &add<Goods>(*goods) : nullptr;
}

} // namespace quillmora

#pragma once

#include "game/view/battle/algorithm/ElementData.h"
#include "game/view/battle/element/Goods.h"

namespace quillmora {

/// The view of what belongs to a cell rather than to its piece: its block and its two fences.
class Element final : public Node {
public:
    explicit Element(const ElementData& cell);

    void updateVBlock() { show(vBlock, data.vBlock); }
    void updateHBlock() { show(hBlock, data.hBlock); }

    /// Each is null when the cell has no such thing.
    Goods* block = nullptr;
    Goods* vBlock = nullptr;
    Goods* hBlock = nullptr;

private:
    void show(Goods*& view, const std::optional<GoodsRow>& goods);

    const ElementData& data;
};

} // namespace quillmora

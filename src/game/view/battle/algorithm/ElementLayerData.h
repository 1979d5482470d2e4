#pragma once

#include "game/data/WidgetTables.h"
#include "game/view/battle/algorithm/ElementData.h"

#include <map>

namespace quillmora {

struct TollgateRow;

/// The board of one battle: its cells, and the draw of the pieces that enter it.
class ElementLayerData {
public:
    using GuidePath = std::vector<MapCell>;

    explicit ElementLayerData(const TollgateRow& tollgate);
    /// With a generation set and a reward group, as a level record names them.
    ElementLayerData(const LevelMap& map, int generate, int widgetDrop)
        : ElementLayerData(map, generationSet(generate), widgetDrop) {}
    ElementLayerData(const LevelMap& map, std::vector<WidgetGenerateRow> generationRows, int widgetDrop);
    ElementLayerData(ElementLayerData&&) = default;

    /// Null off the board.
    ElementData* getDataByGridXY(int x, int y) const;
    ElementData* neighbour(const ElementData& cell, MapCell step) const {
        return getDataByGridXY(cell.x + step.x, cell.y + step.y);
    }
    /// The cell under a position in the board node. The bands between cells belong to none, so that
    /// a finger can pass diagonally.
    ElementData* getElementByXY(Vector2D position) const;
    /// The cell and every cell that holds a piece within so many straight steps of it.
    Cells getBombPath(ElementData& cell, int range) const;

    PieceGoods generateGoodsData() const;
    /// Whether a new piece would be born in this cell of the generation row: it is free and has no
    /// fence under it, and the cell below is free.
    bool isSource(const ElementData& cell) const;
    /// Puts a new piece into each generation-row cell that it can fall from, and gives those cells.
    Cells generateForFirstLine();

    /// What a piece of this kind pays in this level; empty for most.
    const std::vector<Reward>& rewardsOf(int widgetID) const;

    /// In board order: the top row first, each row from the left.
    Cells data;
    /// The tutorial's paths, in the order of its steps.
    std::vector<GuidePath> guide;

private:
    void readCell(const LevelMap& map, int index);
    int countOf(int goodsId) const;

    std::vector<std::unique_ptr<ElementData>> cells;
    std::vector<WidgetGenerateRow> generateArr;
    std::map<int, std::vector<Reward>> dropWidgetList;
};

} // namespace quillmora

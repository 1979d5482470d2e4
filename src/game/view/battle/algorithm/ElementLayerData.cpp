/*
 * Builds the board from a level map, finds its cells by grid place or touch, and draws the pieces
 * that enter it. The constructor reads the cells first and then replaces the random pieces one at
 * a time, through the same draw that later fills the generation row. That draw counts what lies on
 * the board at that moment, so each new piece has to be placed before the next is drawn.
 */
#include "game/view/battle/algorithm/ElementLayerData.h"

#include "game/data/TollgateData.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace quillmora {
namespace {

using Origin = PieceGoods::Origin;

/// How far from a cell's centre a finger still touches it.
constexpr Vector2D touchReach{32, 30};

// An id of 0 may find nothing without a log entry; an unknown id is logged and then treated as
// nothing too.
const GoodsRow* getGoods(int id) {
    const GoodsRow* goods = goodsData().find(id);
    if (!goods && id != 0)
        logError("道具表内，不存在物品: {}", id);
    return goods;
}

std::optional<GoodsRow> goodsOfType(int id, int type) {
    const GoodsRow* goods = getGoods(id);
    return goods && goods->type == type ? std::optional(*goods) : std::nullopt;
}

} // namespace

ElementLayerData::ElementLayerData(const TollgateRow& tollgate)
    : ElementLayerData(levelMap(tollgate.mapID), tollgate.generate, tollgate.widgetDrop) {}

ElementLayerData::ElementLayerData(const LevelMap& map, std::vector<WidgetGenerateRow> generationRows,
                                   int widgetDrop)
    : guide(map.guide), generateArr(std::move(generationRows)) {
    for (const WidgetDropRow& row : widgetDropData())
        if (row.tollgate == widgetDrop)
            dropWidgetList[row.widgetID] = row.rewards;
    for (int index = 0; index < std::ssize(map.pieces); ++index)
        if (MapCell::at(index).isOnBoard())
            readCell(map, index);
    // Only now, so that the draws count every piece that the map has placed.
    for (ElementData* cell : data)
        if (cell->widget && cell->widget->eliminate.type == GoodsType::randomPiece)
            cell->widget->eliminate = generateGoodsData();
}

void ElementLayerData::readCell(const LevelMap& map, int index) {
    // Each cell has its own allocation, so the pointers in data stay valid while cells grows.
    ElementData& cell = *cells.emplace_back(std::make_unique<ElementData>(ElementData{MapCell::at(index)}));
    data.push_back(&cell);
    // Counted after the push, so the ids fall by one from cell to cell: 99, 98 and so on for a map
    // of 100 places.
    cell.id = static_cast<int>(map.pieces.size() - data.size());
    cell.hBlock = goodsOfType(map.bottomFences[index], GoodsType::horizontalFence);
    cell.vBlock = goodsOfType(map.rightFences[index], GoodsType::verticalFence);

    const GoodsRow* goods = getGoods(map.pieces[index]);
    if (!goods)
        return;
    if (goods->type == GoodsType::block) {
        cell.block = *goods;
        return;
    }
    cell.place(std::make_shared<WidgetData>(PieceGoods(*goods, Origin::placed)));
    if (goods->skill > 0)
        cell.widget->skill = skillData().at(goods->skill);
    cell.widget->pang = goodsOfType(map.covers[index], GoodsType::cover);
}

ElementData* ElementLayerData::getDataByGridXY(int x, int y) const {
    if (!MapCell{x, y}.isOnBoard())
        return nullptr;
    // Relies on the board order of data: (4, 6) gives (8 - 6) * 7 + 4 - 2 = 16.
    return data[(Grid::generationRow - y) * Grid::columns + x - Grid::firstColumn];
}

ElementData* ElementLayerData::getElementByXY(Vector2D position) const {
    const MapCell nearest = Grid::pointAt(position);
    const Vector2D offset = position - Grid::centerOf(nearest);
    if (std::abs(offset.x) > touchReach.x || std::abs(offset.y) > touchReach.y)
        return nullptr;
    return getDataByGridXY(nearest.x, nearest.y);
}

Cells ElementLayerData::getBombPath(ElementData& cell, int range) const {
    Cells area{&cell};
    for (int dx = -range; dx <= range; ++dx) {
        // The span of dy shrinks as dx moves away from 0, which makes a diamond: for range 2, dx =
        // 1 allows dy from -1 to 1, and dx = 2 only 0.
        for (int dy = std::abs(dx) - range; dy <= range - std::abs(dx); ++dy) {
            ElementData* other = neighbour(cell, {dx, dy});
            if (other && other != &cell && other->widget)
                area.push_back(other);
        }
    }
    return area;
}

int ElementLayerData::countOf(int goodsId) const {
    return static_cast<int>(std::ranges::count_if(data, [goodsId](const ElementData* cell) {
        return cell->holds(goodsId) && cell->widget->eliminate.origin != Origin::changed;
    }));
}

PieceGoods ElementLayerData::generateGoodsData() const {
    std::vector<const WidgetGenerateRow*> inPlay;
    int total = 0;
    for (const WidgetGenerateRow& row : generateArr) {
        // An unmet minimum wins without a draw, and the first such row in the list is taken.
        if (row.minCondition > 0 && countOf(row.widgetID) < row.minCondition)
            return {goodsData().at(row.widgetID), Origin::placed};
        // A maximum of 0 means no limit.
        if (row.maxCondition == 0 || countOf(row.widgetID) < row.maxCondition) {
            inPlay.push_back(&row);
            total += row.probability;
        }
    }
    // The floor of 1 keeps the range valid when nothing is in play; the loop then finds no row and
    // the throw follows.
    int draw = randomGenerator().between(1, std::max(total, 1));
    for (const WidgetGenerateRow* row : inPlay) {
        // With weights 30, 50 and 20, a draw of 45 falls to 15 and then to -35, so the second row
        // is taken.
        draw -= row->probability;
        if (draw <= 0)
            return {goodsData().at(row->widgetID), Origin::generated};
    }
    throw Error("the level's generation set has no piece to draw");
}

bool ElementLayerData::isSource(const ElementData& cell) const {
    // The row test comes first, as it ensures that there is a cell below to look at.
    return cell.isInGenerationRow() && cell.isFree() && !cell.hBlock && neighbour(cell, Grid::down)->isFree();
}

Cells ElementLayerData::generateForFirstLine() {
    Cells filled;
    for (int x = Grid::firstColumn; x <= Grid::lastColumn; ++x) {
        ElementData& cell = *getDataByGridXY(x, Grid::generationRow);
        if (isSource(cell)) {
            cell.place(std::make_shared<WidgetData>(generateGoodsData()));
            filled.push_back(&cell);
        }
    }
    return filled;
}

const std::vector<Reward>& ElementLayerData::rewardsOf(int widgetID) const {
    static const std::vector<Reward> nothing;
    const auto found = dropWidgetList.find(widgetID);
    return found == dropWidgetList.end() ? nothing : found->second;
}

} // namespace quillmora

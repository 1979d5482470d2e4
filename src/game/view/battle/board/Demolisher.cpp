/*
 * Takes stages off fences, covers and pieces, where the goods of one stage name the next through
 * conver. A line or a hit takes one stage, while a blast runs through them all. Changes go into
 * the board's data, the views are told to show them, and events tell the rest of the battle. A
 * piece that goes for good passes through deleteElement, which sets its rewards, announces it and
 * removes it, in that order.
 */
#include "game/view/battle/board/Demolisher.h"

#include "game/view/battle/BattleEvent.h"
#include "game/view/battle/board/BoardViews.h"
#include "game/view/battle/element/Element.h"

namespace quillmora {
namespace {

// Anything but vBlock is taken for the bottom edge, so a hit on a widget must be sorted out
// before.
std::optional<GoodsRow>& fenceOf(const Hit& hit) {
    return hit.thing == Hit::Thing::vBlock ? hit.cell->vBlock : hit.cell->hBlock;
}

std::optional<GoodsRow> nextStage(const GoodsRow& goods) {
    return goods.conver > 0 ? std::optional(goodsData().at(goods.conver)) : std::nullopt;
}

} // namespace

bool Demolisher::deleteWidgetOne(ElementData& cell) {
    if (!cell.widget)
        return false;
    std::optional<GoodsRow>& cover = cell.widget->pang;
    if (!cover) {
        views.addEffect(cell, cell.widget->eliminate.triggerEffect);
        deleteElement(cell);
        return true;
    }
    // The effect belongs to the stage being taken, and cover may be empty after the next line.
    views.addEffect(cell, cover->triggerEffect);
    cover = nextStage(*cover);
    views.widget(cell).updatePang();
    if (cover)
        dipatchGlobalEvent(BattleEvent::OnCONVER, cell);
    return false;
}

void Demolisher::deleteAroundOne(const Hit& hit) {
    ElementData& cell = *hit.cell;
    if (hit.thing == Hit::Thing::widget) {
        if (cell.holdsUncovered())
            hitPiece(cell);
        else if (cell.widget)
            hitCover(cell);
    } else if (std::optional<GoodsRow>& fence = fenceOf(hit)) {
        strike(cell, *fence);
        fence = nextStage(*fence);
        showFence(hit);
    }
}

void Demolisher::hitCover(ElementData& cell) {
    std::optional<GoodsRow>& cover = cell.widget->pang;
    strike(cell, *cover);
    cover = nextStage(*cover);
    views.widget(cell).updatePang();
    dipatchGlobalEvent(BattleEvent::OnCONVER, cell);
}

void Demolisher::hitPiece(ElementData& cell) {
    PieceGoods& goods = cell.widget->eliminate;
    strike(cell, goods);
    if (const auto stage = nextStage(goods)) {
        // Pays for the old stage, so it has to come before goods changes. The assignment after it
        // also sets the origin to changed, and the piece stops counting towards the generator's
        // limits.
        payForStage(cell);
        goods = *stage;
        views.widget(cell).updateEliminate();
        dipatchGlobalEvent(BattleEvent::OnCONVER, cell);
    } else if (goods.type != GoodsType::block) {
        deleteElement(cell);
    }
}

void Demolisher::deleteSkillWidget(ElementData& cell, const Cells& blast) {
    blastFence({&cell, Hit::Thing::vBlock});
    blastFence({&cell, Hit::Thing::hBlock});
    // The left and upper edges are stored in the neighbours. One inside the blast is skipped,
    // since the edge is its own right or bottom fence and goes when this method runs for it.
    for (const MapCell step : {Grid::left, Grid::up})
        if (ElementData* neighbour = board.neighbour(cell, step); neighbour && !contains(blast, neighbour))
            blastFence(fenceHit(cell, *neighbour));

    if (cell.holdsUncovered()) {
        blastPiece(cell);
    } else if (cell.widget) {
        playGoodsSound(cell.widget->pang->sound);
        cell.widget->pang.reset();
        views.widget(cell).updatePang();
    }
    views.addEffect(cell, "effect_012");
}

void Demolisher::blastFence(const Hit& hit) {
    std::optional<GoodsRow>& fence = fenceOf(hit);
    if (!fence || !fence->isEliminable())
        return;
    playGoodsSound(fence->sound);
    fence.reset();
    showFence(hit);
}

void Demolisher::blastPiece(ElementData& cell) {
    PieceGoods& goods = cell.widget->eliminate;
    if (goods.type == GoodsType::block)
        return;
    // Three stages in a row pay for the first two here and for the third in deleteElement. The
    // chain must not lead back to itself, or the loop would not end.
    while (const auto stage = nextStage(goods)) {
        payForStage(cell);
        dipatchGlobalEvent(BattleEvent::OnCONVER, cell);
        goods = *stage;
    }
    if (goods.type == GoodsType::block) {
        views.widget(cell).updateEliminate();
        return;
    }
    // goods lies inside the piece, so its sound is played before the piece is removed.
    playGoodsSound(goods.sound);
    deleteElement(cell);
}

void Demolisher::deleteElement(ElementData& cell) {
    cell.widget->rewards = board.rewardsOf(cell.widget->eliminate.widgetID);
    // Sent while the cell still holds the piece, so that listeners can read its rewards.
    dipatchGlobalEvent(BattleEvent::OnDeleteOne, cell);
    views.removeWidget(cell);
}

void Demolisher::payForStage(ElementData& cell) const {
    cell.widget->rewards = board.rewardsOf(cell.widget->eliminate.widgetID);
    // The event stands for the payment of a stage here, and the piece is still there afterwards;
    // without rewards it is not sent.
    if (!cell.widget->rewards.empty())
        dipatchGlobalEvent(BattleEvent::OnDeleteOne, cell);
}

void Demolisher::showFence(const Hit& hit) const {
    Element& view = views.element(*hit.cell);
    if (hit.thing == Hit::Thing::vBlock)
        view.updateVBlock();
    else
        view.updateHBlock();
}

void Demolisher::strike(const ElementData& cell, const GoodsRow& goods) const {
    playGoodsSound(goods.sound);
    views.addEffect(cell, goods.triggerEffect);
}

} // namespace quillmora

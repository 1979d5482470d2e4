/*
 * Scores a sketched line by adding up what its pieces, the hits beside it and its blast do for the
 * goals still open. The constructor turns each open goal into a worth per piece, and the scoring
 * methods look that up by the sort of goods they meet. Small fixed worths rank the lines that
 * serve no goal.
 */
#include "playtest/battle/Appraiser.h"

#include "game/view/battle/BattleEvent.h"
#include "game/view/battle/algorithm/AlgorithmTrigger.h"
#include "game/view/battle/flow/GoalsControl.h"
#include "game/view/battle/flow/LineDamage.h"
#include "game/view/battle/flow/MonsterQueue.h"

namespace quillmora {
namespace {

// What things are worth that no goal asks for.
constexpr double pieceWorth = 0.001;
constexpr double chargeWorth = 0.002;
constexpr double obstacleWorth = 0.012;
/// Of an obstacle that spreads or eats.
constexpr double pestWorth = 0.03;
/// A blast piece is not wasted on a line that is no better with it.
constexpr double blastPieceWorth = 0.02;
/// Of a goal's piece, for removing a piece near it.
constexpr double stirringShare = 0.01;

// Follows the goods that each hit turns this one into: goods that become another, which becomes
// nothing, take 2 hits. The chain must come to an end, or this never returns.
int hitsToRemove(const GoodsRow& goods) {
    return goods.conver > 0 ? 1 + hitsToRemove(goodsData().at(goods.conver)) : 1;
}

bool isPest(const GoodsRow& goods) {
    return goods.sort == WidgetKind::sludge || goods.sort == WidgetKind::chimney ||
           goods.sort == WidgetKind::pacMan;
}

} // namespace

// Relies on the goals keeping their order since the start, as slots are matched by index. With all
// 20 of 20 pieces missing, one is worth (0.4 + 1) / 20 = 0.07; with 5 missing, (0.4 + 0.25) / 20 =
// 0.0325. Goals already met get no entry, so wantOf gives them a worth of 0.
Appraiser::Appraiser(const Battlefield& field) : field(field) {
    const Goals atStart = goalsOf(field.tollgate);
    for (std::size_t slot = 0; slot < atStart.size(); ++slot) {
        const Goal& goal = field.goals.getGoals()[slot];
        const double whole = atStart[slot].num;
        if (!goal.isMet())
            wants[goal.isMonster() ? Goal::monster : goodsData().at(goal.id).sort] = {
                (0.4 + goal.num / whole) / whole, goal.num};
    }
}

double Appraiser::worthOf(const Sketch& sketch) const {
    return worthOfPieces(sketch) + worthOfHits(sketch) + worthOfBlast(sketch);
}

// Pieces beyond what a goal still misses earn nothing from it: of 8 pieces with 5 missing, 5 count
// for the goal. All 8 still earn the small worth, which is higher for a colour that has a pet.
double Appraiser::worthOfPieces(const Sketch& sketch) const {
    const LineDamage damage({sketch.line(), opBombList(sketch.line(), sketch.blast())}, field.pets,
                            field.monsters.defType());
    double worth = 0;
    for (const int colour : allColours) {
        const int pieces = damage.of(colour).allLen;
        const Want want = wantOf(colour);
        worth += std::min(pieces, want.missing) * want.worth;
        worth += pieces * (field.petOf(colour) ? chargeWorth : pieceWorth);
    }
    if (const Monster* monster = field.monsters.current()) {
        const Want want = wantOf(Goal::monster);
        // Damage beyond the last wanted monster's health is wasted, so it is capped there. While
        // more are wanted, it counts in full.
        const double useful =
            want.missing > 1 ? damage.tallAttack : std::min(damage.tallAttack, monster->getHp());
        // Measured against the monster's full health, so 30 damage to one of 120 earns a quarter
        // of its worth.
        worth += useful / monster->data.hp * want.worth;
    }
    return worth;
}

double Appraiser::worthOfHits(const Sketch& sketch) const {
    AlgorithmTrigger trigger;
    double worth = 0;
    for (ElementData* cell : sketch.line()) {
        // The trigger collects hits as the line grows, so its list is read only after the last
        // cell has been added.
        trigger.add(*cell, sketch.getBoard(), sketch.line());
        worth += worthOfStirring(*cell, sketch.getBoard()) + (cell->widget->pang ? worthOfHitOn(*cell) : 0);
    }
    for (const auto& [cell, hits] : trigger.triggerList)
        for (const Hit& hit : hits)
            worth += hit.thing == Hit::Thing::widget ? worthOfHitOn(*hit.cell) : obstacleWorth;
    return worth;
}

// A blast starts below zero and has to earn back the piece it uses up.
double Appraiser::worthOfBlast(const Sketch& sketch) const {
    double worth = sketch.blast().empty() ? 0 : -blastPieceWorth;
    for (const ElementData* cell : sketch.blast()) {
        for (const auto* fence : {&cell->vBlock, &cell->hBlock})
            if (*fence && (*fence)->isEliminable())
                worth += obstacleWorth;
        // A piece that is not a pang is valued as if the blast removed it entirely, so the worth
        // of one hit is multiplied by the hits it would take.
        if (cell->widget)
            worth += worthOfHitOn(*cell) * (cell->widget->pang ? 1 : hitsToRemove(cell->widget->eliminate));
    }
    return worth;
}

// The cell must hold a widget. Colour pieces give 0 here, as worthOfPieces has counted them
// already.
double Appraiser::worthOfHitOn(const ElementData& cell) const {
    const WidgetData& piece = *cell.widget;
    if (piece.pang)
        return obstacleWorth + wantOf(piece.eliminate.sort).worth / 3;
    return piece.isColour() || !piece.eliminate.isEliminable() ? 0 : worthOfHitOn(piece.eliminate);
}

// The goal's worth is shared among the hits needed: a want of 0.06 over 3 hits gives 0.02 each,
// plus 0.012 for an ordinary obstacle.
double Appraiser::worthOfHitOn(const GoodsRow& goods) const {
    return (isPest(goods) ? pestWorth : obstacleWorth) + wantOf(goods.sort).worth / hitsToRemove(goods);
}

// Colour pieces around the cell are passed over. Beside a goal piece worth 0.07 this adds 0.0007,
// less than a single plain piece, so it does little more than settle near ties.
double Appraiser::worthOfStirring(const ElementData& cell, const ElementLayerData& board) const {
    double worth = 0;
    for (const MapCell step : Grid::Array9)
        if (const ElementData* other = board.neighbour(cell, step);
            other && other->widget && !other->widget->isColour())
            worth += stirringShare * wantOf(other->widget->eliminate.sort).worth;
    return worth;
}

} // namespace quillmora

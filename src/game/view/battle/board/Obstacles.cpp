/*
 * Asks the board queries where sludge spreads or lands and which pieces the pac-men eat, then
 * updates cells and views to match. An empty answer changes nothing.
 */
#include "game/view/battle/board/Obstacles.h"

#include "game/util/Join.h"
#include "game/view/battle/board/BoardViews.h"
#include "game/view/battle/element/PacMan.h"
#include "game/view/battle/element/Sludge.h"

namespace quillmora {

void Obstacles::spreadSludge() {
    if (ElementData* target = queries.searchInfection()) {
        views.removeWidget(*target);
        putSludge(*target).grow();
    }
}

void Obstacles::throwSludge() {
    if (const auto jump = queries.searchChimneyDrop()) {
        // The old view is taken out before putSludge gives the cell a new piece, and is then
        // handed to the flying sludge.
        Widget* victim = views.takeOut(*jump->to);
        putSludge(*jump->to).flyFrom(*jump->from, victim);
    }
}

bool Obstacles::movePacmen(Callback onEaten) {
    const auto meals = queries.searchPacman();
    if (meals.empty())
        return false;
    Join join;
    // The cast throws if the view at that cell is not a PacMan.
    for (const auto [from, to] : meals)
        dynamic_cast<PacMan&>(views.widget(*from)).pacmanAction(*to, views.takeOut(*to), join.branch());
    join.then(std::move(onEaten));
    return true;
}

Sludge& Obstacles::putSludge(ElementData& cell) {
    cell.place(std::make_shared<WidgetData>(goodsData().at(WidgetKind::sludge)));
    return dynamic_cast<Sludge&>(views.addWidget(cell));
}

} // namespace quillmora

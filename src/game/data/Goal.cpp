/*
 * Turns a level's targets into a list of goals and answers questions about them.
 */
#include "game/data/Goal.h"

#include "game/const/Picture.h"
#include "game/data/GoodsData.h"
#include "game/data/TollgateData.h"

#include <algorithm>

namespace quillmora {

bool Goal::isColour() const {
    // Monsters are ruled out first because their id, 0, would also pass the comparison with the
    // last colour.
    return !isMonster() && id <= GoodsType::lastColour;
}

std::string Goal::frame() const {
    return isMonster() ? Picture::RES_MONSTER_PNG.text() : goodsData().at(id).frame();
}

Goals goalsOf(const TollgateRow& tollgate) {
    Goals goals;
    // A count of 0 means that the level has no monster goal.
    if (tollgate.targetmonster > 0)
        goals.push_back({Goal::monster, tollgate.targetmonster});
    for (const auto& [id, count] : tollgate.target)
        goals.push_back({id, count});
    return goals;
}

bool isAnyOpen(const Goals& goals, bool (Goal::*isOfKind)() const) {
    // Met goals do not count, so an empty or finished list gives false.
    return std::ranges::any_of(goals,
                               [isOfKind](const Goal& goal) { return !goal.isMet() && (goal.*isOfKind)(); });
}

} // namespace quillmora

/*
 * Plays the chimney's attack on each FALL_COMPLETE and relights a spent chimney with the help of a
 * round counter.
 */
#include "game/view/battle/element/Chimney.h"

#include "game/view/battle/BattleEvent.h"

namespace quillmora {

Chimney::Chimney(std::shared_ptr<WidgetData> piece) : Widget(std::move(piece)) {
    addEventListener(BattleEvent::FALL_COMPLETE, [this] { fallComlete(); });
}

void Chimney::fallComlete() {
    if (round == 1) {
        data->eliminate = goodsData().at(WidgetKind::chimney);
        updateEliminate();
    }
    eliminate.attack();
    // Found spent, it leaves with round 1, so the next event restores it before it attacks.
    if (data->eliminate.widgetID == WidgetKind::spentChimney)
        round = 0;
    ++round;
}

} // namespace quillmora

/*
 * Taps the middle of the hole that the tutorial shows and lets two of its ticks run. A hole over
 * the first cell of a guided line is not tapped but left to whoever draws the line.
 */
#include "playtest/campaign/Pupil.h"

#include "game/event/EventHandle.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/scene/BattleScene.h"

namespace quillmora {
namespace {

bool startsGuidedLine(Rect hole) {
    const auto* battle = dynamic_cast<const BattleScene*>(&GameHarness::scene());
    // Outside a battle there is no guide, so a hole there is always tapped.
    const auto* guide = battle ? battle->parts().elementLayer.guidePath() : nullptr;
    return guide && hole.contains(battle->parts().elementLayer.windowPosition(guide->front()));
}

} // namespace

bool followTutorial(GameHarness& game) {
    const EventHandle* tutorial = EventHandle::of(GameHarness::scene());
    if (!tutorial || !tutorial->hole() || startsGuidedLine(*tutorial->hole()))
        return false;
    game.tap(tutorial->hole()->center());
    game.run(2 * EventHandle::tickSeconds);
    return true;
}

} // namespace quillmora

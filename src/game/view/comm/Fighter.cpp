/*
 * Plays one movement at a time and falls back to idling when it completes. `perform` stores the
 * callback of the movement it starts, and the handler set up in the constructor takes it out again
 * at the end. The pause and resume events of the battle stop and continue the playback.
 */
#include "game/view/comm/Fighter.h"

#include "game/const/Action.h"
#include "game/view/battle/BattleEvent.h"

#include <utility>

namespace quillmora {

Fighter::Fighter(const std::string& avatar, double scale) : Armature(fmt::format("role/{0}/{0}", avatar)) {
    setScale(scale);
    onMovementEvent([this](MovementEvent event, const std::string&) {
        if (event != MovementEvent::complete)
            return;
        // Taken out first, because `playIdle` goes through `perform` and overwrites `onPerformed`.
        // It runs last, so that a movement it starts is not replaced by idling.
        const Callback done = std::exchange(onPerformed, {});
        playIdle();
        if (done)
            done();
    });
    addEventListener(BattleEvent::PAUSE, [this] {
        isFrozen = true;
        pause();
    });
    addEventListener(BattleEvent::RESUME, [this] {
        isFrozen = false;
        resume();
    });
    playIdle();
}

void Fighter::playIdle() {
    perform(Action::PLAY_IDLE);
}

void Fighter::perform(std::string_view movementName, Callback done) {
    onPerformed = std::move(done);
    play(movementName);
    // A movement started during a pause is held at once, and goes on with the resume event.
    if (isFrozen)
        pause();
}

bool Fighter::isPerforming(std::string_view movementName) const {
    return isPlaying() && currentMovement() == movementName;
}

} // namespace quillmora

/*
 * Plays a hero's movements with the sounds of its row and manages the glow beneath it. The row is
 * moved into a constant member, so a view keeps the data that it was made with.
 */
#include "game/view/comm/Role.h"

#include "game/audio/Audio.h"
#include "game/const/Action.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/util/Display.h"

namespace quillmora {

// The base is built before the member, so avatar and scale are read while the row is still whole.
Role::Role(RoleRow row) : Fighter(row.avatar, row.scale), data(std::move(row)) {
    changeSkin("weapon", Prefix::PRES_WEAPON + data.wepon + PNG);
}

void Role::playAttack(Callback done) {
    audio().playSound(Sound::lookup(data.attackSound));
    perform(Action::PLAY_ATTACK, std::move(done));
}

void Role::playTrump(Callback done) {
    audio().playSound(Sound::lookup(data.skillSound));
    perform(Action::PLAY_TRUMP, std::move(done));
}

void Role::playWin() {
    perform(Action::PLAY_WIN);
}

void Role::setPowerEffect(bool isGlowing) {
    // Made when first lit and then only shown or hidden; switching off a glow that was never lit
    // creates nothing.
    if (isGlowing && !glow) {
        glow = &addChild(display::createEffect(Prefix::PREOPE_ROLE_NAME, fmt::format("effect_0{}", data.type),
                                               {.remove = false}));
        // Dividing by the row's scale evens out its effect: a row scale of 0.5 gives the glow 4, a
        // row scale of 1 gives it 2.
        glow->setPosition({0, -100}).setScale(2 / data.scale).setLocalZOrder(-1);
    }
    if (glow)
        glow->setVisible(isGlowing);
}

} // namespace quillmora

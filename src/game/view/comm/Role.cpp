#include "game/view/comm/Role.h"

#include "game/audio/Audio.h"
#include "game/const/Action.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"

namespace quillmora {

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
    if (isGlowing && !glow) {
        glow = &add<Armature>(fmt::format("{0}{1}/{1}", Prefix::PRES_EFFECT, Prefix::PREOPE_ROLE_NAME))
                    .play(fmt::format("effect_0{}", data.type));
        glow->setPosition({0, -100}).setScale(2 / data.scale).setLocalZOrder(-1);
    }
    if (glow)
        glow->setVisible(isGlowing);
}

} // namespace quillmora

/*
 * Keeps a chest's state in its two nodes instead of in fields: it is free while "Button_1" takes
 * touches, and open once that node is hidden. An opening runs from claim through shake to
 * playBoxEffect, and shut makes the chest free again. Between claim and playBoxEffect it is
 * neither free nor open.
 */
#include "game/view/key/Chest.h"

#include "game/audio/Audio.h"
#include "game/const/Csbs.h"
#include "game/const/Sound.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/SceneManager.h"
#include "game/util/Display.h"
#include "platform/action/Actions.h"
#include "platform/ui/Layout.h"

namespace quillmora {

Chest::Chest(Callback onTap) {
    loadLayoutInto(*this, Csbs::NODE_LOCKGRID_BTN);
    onClick(child<Control>("Button_1"), std::move(onTap), plainClick);
}

bool Chest::isFree() const {
    return child<Control>("Button_1").isTouchEnabled();
}

void Chest::claim() {
    child<Control>("Button_1").setTouchEnabled(false);
}

void Chest::shake(Callback onDone) {
    audio().playSound(Sound::SOUND_UI_LOTTERY_KEY);
    // The angles are absolute, so the last step leaves the chest upright. onDone runs after 0.39
    // seconds.
    child("Button_1")
        .runAction(sequence(rotateTo(0.07, 15), rotateTo(0.07, -15), rotateTo(0.05, 10), rotateTo(0.05, -10),
                            rotateTo(0.05, 10), rotateTo(0.05, -7.2), rotateTo(0.05, 0),
                            call(std::move(onDone))));
}

void Chest::playBoxEffect() {
    sceneManager()
        .currentScene()
        .addToEffectLayer(display::createEffect("effect_014", "effect_014"))
        .setPosition(buttonPosition());
    // Hidden only after its position was used for the effect.
    child("Button_1").setVisible(false);
    child("Button_2").setVisible(true);
    audio().playSound(Sound::SOUND_OPENXZ);
}

void Chest::shut() {
    child<Control>("Button_1").setTouchEnabled(true).setVisible(true);
    child("Button_2").setVisible(false);
}

} // namespace quillmora

/*
 * Checks whether a battle can be afforded and plays the payment. The bolt flies first, then the
 * icon throbs, and onPaid comes last, so a caller can start the battle from it.
 */
#include "game/view/comm/StaminaFlight.h"

#include "game/audio/Audio.h"
#include "game/const/Picture.h"
#include "game/const/Sound.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/Stamina.h"
#include "platform/action/Actions.h"

namespace quillmora {

bool hasStaminaFor(int cost) {
    if (stamina::held() >= cost)
        return true;
    dialogManager().open(Dialog::power);
    return false;
}

Vector2D staminaBarPoint() {
    // Measured down from the top of the stage: a height of 1136 gives y = 1078.
    return {47, stageHeight() - 58};
}

void flyStamina(const FlyToModel& flights, Node& icon, DropFlight flight, double settleSeconds,
                Callback onPaid, IconGone ifGone) {
    flight.riseHeight = 5;
    // The icon is held weakly because it may go while the bolt is in the air; ifGone decides only
    // that case. Otherwise onPaid is the last step of the icon's own action, after the swell to
    // 0.65 and the return to 0.5.
    const auto throb = [icon = Weak(icon), settleSeconds, onPaid = std::move(onPaid), ifGone] {
        if (!icon && ifGone == IconGone::paysAnyway)
            onPaid();
        else if (icon)
            icon->runAction(sequence(scaleTo(0.08, 0.65), call([] { audio().playSound(Sound::POWERUSE); }),
                                     scaleTo(settleSeconds, 0.5), call(onPaid)));
    };
    flights.flyDropModel(Picture::RES_POWER_IOCN_PNG, flight, throb);
}

void flyStaminaTo(const FlyToModel& flights, Node& icon, DropFlight flight, double settleSeconds,
                  Callback onPaid) {
    // Both ends are overwritten, so only the flight's other settings count. The target is read
    // once, at the start, and a later move of the icon is not followed.
    flight.from = staminaBarPoint();
    flight.to = icon.worldPosition();
    flyStamina(flights, icon, flight, settleSeconds, std::move(onPaid));
}

} // namespace quillmora

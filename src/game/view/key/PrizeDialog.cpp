/*
 * Stages the entrance and exit that the prize dialogs share.
 */
#include "game/view/key/PrizeDialog.h"

#include "game/view/base/MaskLayer.h"
#include "platform/action/Actions.h"

namespace quillmora {

void PrizeDialog::flyIn(Node& prize, Node& panel, const Entrance& entrance, Callback onShown) {
    // A fade still running would otherwise work against the opacity set next.
    maskLayer().sprite.stopAllActions();
    maskLayer().sprite.setOpacity(0);
    panel.setVisible(false);
    const auto showPanel = [this, &panel] {
        maskLayer().sprite.runAction(fadeIn(0.3));
        openAni(panel.setVisible(true));
    };
    // The resting place has to be read before the prize is moved to its start. It grows there for
    // 0.5 seconds and travels for 0.8, so the panel appears after 1.3.
    const Vector2D place = prize.getPosition();
    prize.setPosition(entrance.from).setScale(0);
    prize.runAction(sequence(scaleTo(0.5, entrance.leavingScale),
                             spawn(scaleTo(0.8, entrance.endScale), easeIn(moveTo(0.8, place), 2)),
                             call(showPanel), call(std::move(onShown))));
}

void PrizeDialog::leaveFor(const Callback& next) {
    closeWithBackSound();
    if (next)
        next();
}

} // namespace quillmora

/*
 * Loads a dialog's layout, pops it in with a bounce and announces its closing by a global event
 * that carries the dialog.
 */
#include "game/view/base/DialogBase.h"

#include "game/audio/Audio.h"
#include "game/const/Dialog.h"
#include "game/const/Sound.h"
#include "platform/action/Actions.h"
#include "platform/ui/Layout.h"

namespace quillmora {

DialogBase::DialogBase(const std::string& layout) {
    loadLayoutInto(*this, layout);
}

void DialogBase::close() {
    dipatchGlobalEvent(EVENT_CLOSE_DIALOG, this);
}

void DialogBase::closeWithBackSound() {
    audio().playSound(Sound::SOUND_UI_READY_BACK);
    close();
}

// The bounce takes 0.2 + 0.1 + 0.094 + 0.094 = 0.488 seconds, and funOpenCallBack follows it.
void DialogBase::openAni(Node& node) {
    node.setScale(0.5).runAction(
        sequence(scaleTo(0.2, 1.1), call([] { audio().playSound(Sound::SOUND_UI_HERO_POPUP); }),
                 scaleTo(0.1, 0.98), scaleTo(0.094, 1.02), scaleTo(0.094, 1), call(funOpenCallBack)));
}

} // namespace quillmora

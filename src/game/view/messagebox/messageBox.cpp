/*
 * Forwards the answer to one of two callbacks kept in the shared account data.
 */
#include "game/view/messagebox/messageBox.h"

#include "game/audio/Audio.h"
#include "game/const/Sound.h"
#include "game/extern/WidgetEx.h"
#include "game/util/LabelStyle.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "platform/ui/Button.h"

namespace quillmora {

void messageBox::onEnter() {
    Color::setLableShadows(*this, {"Text_1", "Text_Msg"});
    // The callback is looked up at the tap, so it must be set by then.
    onClick(child<Button>("Button_sucess"), [this] { answer(userAccountDataCenter().settingSureClick); });
    onClick(child<Button>("Button_canel"), [this] { answer(userAccountDataCenter().settingCanelClick); });
}

void messageBox::answer(const Callback& slot) {
    audio().playSound(Sound::SOUND_UI_READY_BACK);
    // Runs while the box is still open; closing comes last.
    slot();
    close();
}

} // namespace quillmora

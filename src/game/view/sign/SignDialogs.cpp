/*
 * Adds a purchase to the sign-in dialog. The button only starts the payment; the rewards are
 * granted when the receive event arrives.
 */
#include "game/view/sign/SignDialogs.h"

#include "game/const/Config.h"
#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/util/LabelStyle.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"

namespace quillmora {

void SignDialogs::onEnter() {
    SignDialog::onEnter();
    Color::setLableShadow(child<Text>("Text_dayTie").setString(Language::Success_Received));
    onClick(child<Control>("Button_2"), signHandlers);
    addEventListener(Event::UPDATA_Akey_RECEIVE, [this] { updateAKeyReceive(); });
}

void SignDialogs::signHandlers() {
    dPayCenter().pay(Config::PLAY_ID302);
}

void SignDialogs::updateAKeyReceive() {
    for (const SignRow& row : signData())
        saveData(row, false);
}

} // namespace quillmora

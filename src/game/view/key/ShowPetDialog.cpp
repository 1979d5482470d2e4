#include "game/view/key/ShowPetDialog.h"

#include "game/audio/Audio.h"
#include "game/const/Language.h"
#include "game/const/Sound.h"
#include "game/extern/WidgetEx.h"
#include "game/view/comm/HeroCard.h"
#include "game/view/comm/ShareButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quillmora {

void ShowPetDialog::onEnter() {
    const RoleRow& hero = roleData().at(param.id);
    Role& role = showHeroCard(*this, hero);
    child<Text>("bg/Text_des").setString(hero.detail);
    initButtons();
    if (param.isTween)
        greet(role);
    else
        flyIn(role, child("bg"), {.from = param.startPoint, .leavingScale = 0.8, .endScale = role.getScale()},
              [&role] { greet(role); });
}

void ShowPetDialog::initButtons() {
    Button& great = child<Button>("bg/Button_1").setTitleText(Language::Game_Great);
    onClick(great, [this] { leave(); });
    wireShareButton(child<Button>("bg/Button_2"), great, child("bg").getContentSize().width / 2);
}

void ShowPetDialog::leave() {
    audio().playSound(Sound::SOUND_UI_READY_BACK);
    // First, because the callback may open this dialog again for the next chest.
    close();
    if (param.funCloseCallBack)
        param.funCloseCallBack();
}

} // namespace quillmora

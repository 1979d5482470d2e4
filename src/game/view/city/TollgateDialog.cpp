/*
 * Words the gate that wants `param.num` heroes of level `param.lv`, and gives its button the
 * level-up title and a way to the pet scene. Both are overrides that `GateDialog` leaves to its
 * subclasses.
 */
#include "game/view/city/TollgateDialog.h"

#include "game/const/Language.h"
#include "game/const/Sound.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/SceneManager.h"
#include "game/util/LabelStyle.h"
#include "platform/ui/Text.h"

namespace quillmora {

void TollgateDialog::showCondition() {
    child<Text>("Text_1").setString(Language::Hero_LvUnlock);
    child<Text>("Text_2").setString(fmt::format("Lv {}", param.lv));
    child<Text>("Text_3").setString(fmt::format("{}{}{}{}{}", Language::Hero_Need_have, param.num,
                                                Language::Hero_Bit_Level, param.lv,
                                                Language::Hero_Current_Level));
    // `setString` gives the label back, so the text and its shadow are set in one statement: a
    // `param.num` of 3 reads "x 3".
    Color::setLableShadow(child<Text>("Text_5").setString(fmt::format("x {}", param.num)));
}

void TollgateDialog::offerWayOut(Button& button) {
    onClick(button.setTitleText(Language::Level_Up), [] { sceneManager().changeScene(Scene::Pet); },
            {.url = Sound::SOUND_UI_HERO_SLIDE});
}

} // namespace quillmora

/*
 * Words the gate that wants `param.num` stars in total, and titles its button from two language
 * texts joined without a space. The button opens the `showPoint` dialog and changes no scene
 * itself.
 */
#include "game/view/city/TollgateStarDialog.h"

#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "platform/ui/Text.h"

namespace quillmora {

void TollgateStarDialog::showCondition() {
    child<Text>("Text_1").setString(Language::Hero_StarUnlock);
    child<Text>("Text_2").setString(fmt::format("x {}", param.num));
    child<Text>("Text_3").setString(
        fmt::format("{}{}{}", Language::Star_Ower, param.num, Language::Star_Tollgate));
}

void TollgateStarDialog::offerWayOut(Button& button) {
    onClick(button.setTitleText(fmt::format("{}{}", Language::Game_Collect, Language::gm_start)),
            [] { dialogManager().open(Dialog::showPoint); });
}

} // namespace quillmora

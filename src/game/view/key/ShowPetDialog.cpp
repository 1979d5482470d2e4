/*
 * Fills in the hero's card and then either greets at once or first flies the hero out of the
 * chest, depending on isTween. The card is complete before the flight, which hides the panel until
 * the hero has landed.
 */
#include "game/view/key/ShowPetDialog.h"

#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/HeroCard.h"
#include "game/view/comm/ShareButton.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quillmora {

void ShowPetDialog::onEnter() {
    const RoleRow& hero = roleData().at(param.id);
    Role& role = showHeroCard(*this, hero);
    showAttackAndSkill(*this, hero);
    Color::setLableShadow(child<Text>("bg/Text_des").setString(hero.detail));
    initButtons();
    if (param.isTween) {
        greet(role);
        return;
    }
    // The hero's stand is the middle of the window, where the chest's place is counted from.
    flyIn(role, child("bg"),
          {.from = param.startPoint - stageSize().center(), .leavingScale = 0.8, .endScale = role.getScale()},
          [&role] { greet(role); });
}

void ShowPetDialog::initButtons() {
    Button& great = child<Button>("bg/Button_1").setTitleText(Language::Game_Great);
    onClick(great, [this] { leaveFor(param.funCloseCallBack); });
    const Node& card = child("bg");
    wireShareButton(child<Button>("bg/Button_2"), great,
                    card.getPosition().x + card.getContentSize().width / 2);
}

} // namespace quillmora

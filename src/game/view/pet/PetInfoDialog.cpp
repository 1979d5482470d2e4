/*
 * Looks up the hero's row by the id given on opening and fills the card with its attack, skill and
 * story. It is a pure display: the row is read on entering, and nothing here changes the hero.
 */
#include "game/view/pet/PetInfoDialog.h"

#include "game/const/Language.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/Banner.h"
#include "game/view/comm/HeroCard.h"
#include "platform/ui/Text.h"

namespace quillmora {

void PetInfoDialog::onEnter() {
    const RoleRow& hero = roleData().at(id);
    greet(showHeroCard(*this, hero));
    child<Text>("bg/Text_2").setString(Language::POWER);
    child<Text>("bg/Text_3").setString(hero.attack);
    child<Text>("bg/Text_4").setString(Language::Game_Skill);
    child<Text>("Text_5").setString(hero.skilldetail);
    child<Text>("Text_6").setString(hero.detail);
    Color::setLableShadows(*this, {"bg/Text_2", "bg/Text_3", "bg/Text_4", "Text_5", "Text_6"});
    showBannerUntilClosed(*this, plainClick);
}

} // namespace quillmora

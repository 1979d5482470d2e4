/*
 * Shows the prices from a hero's row and, on a click, trades diamonds for the row that its
 * upgradeID names. The upgrade is checked first, then paid for, then carried out, so a refusal at
 * either of the first two steps leaves the dialog open and the hero at its old level.
 */
#include "game/view/pet/BuyLevelDialog.h"

#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/RoleDataManager.h"
#include "game/util/LabelStyle.h"
#include "game/view/pet/HeroTrade.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quillmora {
namespace {

constexpr const char* levelItem = "购买升级";

} // namespace

void BuyLevelDialog::onEnter() {
    child<Text>("Text_title").setString(Language::Complement_runes);
    child<Text>("Text_1").setString(hero.yellow);
    child<Text>("Text_2").setString(hero.blue);
    child<Text>("Text_3").setString(hero.diamond);
    Color::setLableShadows(*this, {"Text_title", "Text_1", "Text_2", "Text_3"});
    onClick(child<Button>("Button_1").setTitleText(Language::Complement), [this] { upgradeHandler(); });
    onClick(
        child<Button>("closeButton"), [this] { closeWithBackSound(); }, plainClick);
}

void BuyLevelDialog::upgradeHandler() {
    if (!roleDataManager().canUpgrade(hero.type, hero.id, hero.upgradeID)) {
        logError("the hero {} cannot become {}, so that level is not sold", hero.id, hero.upgradeID);
        return;
    }
    if (!payDiamonds(hero.diamond, levelItem))
        return;
    dipatchGlobalEvent(Event::UPDATA_DIAMOND);
    // The member hero stays bound to the row that was left, so hero.id below is still the old id,
    // by which listeners recognise the hero, while next is the level reached.
    const RoleRow& next = levelUp(hero);
    dipatchGlobalEvent(Event::UPDATA_PETUI, PetChange{hero.id, next});
    dipatchGlobalEvent(Event::UPDATA_PETBUY_UI, &next);
    close();
}

} // namespace quillmora

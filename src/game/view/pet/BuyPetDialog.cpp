/*
 * Presents a hero's picture, texts and price, plays its voice, and sells it for diamonds. A sale
 * runs through the ownership check, the payment, the adding of the role and the events about it,
 * and ends by replacing this dialog with the one that shows the new hero.
 */
#include "game/view/pet/BuyPetDialog.h"

#include "game/audio/Audio.h"
#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/const/Sound.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/RoleDataManager.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/Banner.h"
#include "game/view/comm/HeroCard.h"
#include "game/view/pet/HeroTrade.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sdk/QorvSdkData.h"

namespace quillmora {
namespace {

constexpr const char* heroItem = "购买英雄";

} // namespace

void BuyPetDialog::onEnter() {
    child<Text>("labelName").setString(Language::Hero_dig_it);
    child<Text>("Text_19").setString(Language::Hero_GetWay);
    child<Text>("labelHint").setString(Language::BuyPet_Hint);
    child<Text>("labelMoney").setString(hero.buyPet);
    Color::setLableShadows(*this, {"labelName", "Text_19", "labelHint", "labelMoney"});
    child<Sprite>("sprBg").displayFrame(typeBackdrop(hero.type));
    child<Sprite>("sprPet").displayFrame(photoPicture(hero.photo));
    onClick(child<Button>("btnBuy").setTitleText(Language::Buy_buyStone), [this] { buyPet(); });
    showBannerUntilClosed(*this, plainClick);
    audio().playSound(Sound::lookup(hero.voice));
}

// Ownership is looked up by grop and not by id, so owning another row of the same grop also stops
// the sale, before any diamonds are taken.
void BuyPetDialog::buyPet() {
    // A hero is never owned twice.
    if (roleDataManager().getRoleOfGrop(hero.grop)) {
        logError("the hero {} is owned already, so it is not sold", hero.id);
        return;
    }
    if (!payDiamonds(hero.buyPet, heroItem))
        return;
    roleDataManager().addRole(hero.id);
    // Id and row are the same entry here; after a level-up the id is that of the row left behind.
    dipatchGlobalEvent(Event::UPDATA_PETUI, PetChange{hero.id, hero});
    dipatchGlobalEvent(Event::UPDATA_DIAMOND);
    closeWithBackSound();
    QorvSdkData::hideBanner();
    dialogManager().open(Dialog::showPet, {.id = hero.id});
}

} // namespace quillmora

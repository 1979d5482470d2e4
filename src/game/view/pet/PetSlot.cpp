/*
 * Draws one hero group as either an owned card or an offer, depending on whether the player has a
 * role of that group. Both forms use the same layout and set its picture, labels, button and
 * clicks; the offer leads to the purchase dialog, the owned card to the growth and info dialogs.
 */
#include "game/view/pet/PetSlot.h"

#include "game/const/Csbs.h"
#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/RoleDataManager.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/HeroCard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace quillmora {
namespace {

constexpr int greenFrame = 3;
constexpr int yellowFrame = 5;

} // namespace

PetSlot::PetSlot(const GropPhotoRow& group, Callback onGrowthClosed) {
    loadLayoutInto(*this, Csbs::NODE_PET_UPLEVEL_CSB);
    Color::setLableShadows(*this, {"Node_1/Text_1", "Node_1/Text_2"});
    if (const OwnedRole* hero = roleDataManager().getRoleOfGrop(group.id))
        showOwned(*hero, std::move(onGrowthClosed));
    else
        showOffer(group);
}

void PetSlot::showOwned(const RoleRow& hero, Callback onGrowthClosed) {
    id = hero.id;
    child("Image_1").setColor({});
    child<Button>("role").loadTexture(photoPicture(hero.photo)).setColor({});
    // showOffer hides both labels, so a slot that began as an offer has to show them again here.
    child<Text>("Node_1/Text_1").setString(fmt::format("Lv {}", hero.level)).setVisible(true);
    child<Text>("Node_1/Text_2").setString(hero.name).setVisible(true);
    setButton(Language::Level_Up, {17, 97, 0}, greenFrame);
    // The id is captured by value, so the click opens the level that was current at this call;
    // after a level-up, showOwned has to run again with the new row. The callback is kept in the
    // handler, ready for further clicks.
    onClick(child<Button>("Node_1/Button_1"), [id = id, onGrowthClosed = std::move(onGrowthClosed)] {
        dialogManager().open(Dialog::drowth, {.id = id, .funCloseCallBack = onGrowthClosed});
    });
    onClick(child<Button>("role"), [id = id] { dialogManager().open(Dialog::petInfo, {.id = id}); });
}

void PetSlot::showOffer(const GropPhotoRow& group) {
    // There is no owned row to take an id from, so the group's first one stands in and is what the
    // purchase dialog sells.
    id = firstRoleOf(group.id).id;
    child("Image_1").setColor({98, 103, 98});
    // Black as the tint leaves just the outline of the picture visible.
    child<Button>("role").loadTexture(photoPicture(group.initPhoto)).setColor({0, 0, 0});
    child("Node_1/Text_1").setVisible(false);
    child("Node_1/Text_2").setVisible(false);
    setButton(Language::Game_Hero_Get, {120, 43, 0}, yellowFrame);
    const auto offer = [id = id] { dialogManager().open(Dialog::buyPet, {.id = id}); };
    onClick(child<Button>("Node_1/Button_1"), offer);
    onClick(child<Button>("role"), offer);
}

void PetSlot::setButton(const std::string& title, Rgba titleColor, int frameType) {
    Button& button = child<Button>("Node_1/Button_1").setTitleText(title);
    button.getTitleLabel().setTextColor(titleColor);
    button.loadTexture(typeFrame(frameType));
}

} // namespace quillmora

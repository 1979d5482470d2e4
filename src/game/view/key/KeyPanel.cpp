/*
 * Shows either the key count or the offer to buy keys, and switches between them whenever the key
 * event arrives. Buying takes diamonds, adds the keys, saves both together and only then tells the
 * listeners. The opening of all chests is left to the callback from the constructor.
 */
#include "game/view/key/KeyPanel.h"

#include "game/audio/Audio.h"
#include "game/const/Config.h"
#include "game/const/Csbs.h"
#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/const/Sound.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DropDataCtrl.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "game/util/Tween.h"
#include "game/view/comm/DiamondPayment.h"
#include "platform/action/Actions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

constexpr int tipSize = 28;
constexpr const char* keysPage = "购买钥匙";

// The stage must be past OPEN_KEY_POINT; being at it is not enough.
bool areKeysOnSale() {
    return sharedManager().readData(Config::POINT) > Config::OPEN_KEY_POINT;
}

} // namespace

KeyPanel::KeyPanel(Callback onOpenAll)
    : price(DropDataCtrl::getBuyDianomd(sharedManager().readData(Config::POINT))) {
    loadLayoutInto(*this, Csbs::NODE_KEYADD_CSB);
    setName("KeyPanel").stageCenter({0, 400});
    onClick(child<Button>("Button_2").setTitleText(Language::Akey_Open), std::move(onOpenAll));
}

void KeyPanel::onEnter() {
    child<Text>("Text_1").setString(price);
    Button& buy = child<Button>("Button_1").setTitleText(fmt::format("  +{}", Config::BUY_KEY_NUM));
    onClick(
        buy, [this] { buyKeys(); }, plainClick);
    tween::RepeatScale(buy, 0.5, 0.8, 1);

    if (areKeysOnSale()) {
        tween::RepeatScale(child("Button_2"), 0.5, 1, 1.15);
    } else {
        // Before that stage the button for opening all is off, and a tip says why.
        setTintedEnabled(child<Button>("Button_2"), false);
        TipsManager::ShowText(Language::Open_Chestoff, tipSize);
    }
    addEventListener(Event::UPDATA_KEY, [this] { showKeys(); });
    showKeys();
}

// The count and the offer are never visible together. Without keys, and before they are on sale,
// the whole panel disappears.
void KeyPanel::showKeys() {
    const int keys = inventory::held(inventory::keys);
    child<Text>("Text_2").setString(keys).setVisible(keys > 0);
    child("Image_5").setVisible(keys > 0);
    for (const char* offer : {"Button_1", "Image_2", "Text_1"})
        child(offer).setVisible(keys == 0);
    setVisible(keys > 0 || areKeysOnSale());
}

void KeyPanel::showLack() {
    TipsManager::ShowText(Language::Game_no_Key, tipSize);
    stopAllActions();
    // An earlier pulse may have been stopped halfway, so the scale goes back to 1 first; otherwise
    // quick taps would start from an enlarged panel.
    setScale(1).runAction(sequence(scaleTo(0.12, 1.4), scaleTo(0.12, 1)));
    audio().playSound(Sound::SOUND_UI_LOTTERY_UNTOUGH);
}

void KeyPanel::buyKeys() {
    // An empty result means that no diamonds were taken, so no keys may be given.
    const std::optional<int> left = takeDiamondsOrOpenShop(price);
    if (!left) {
        TalkingData::onPageStart(keysPage);
        return;
    }
    TalkingData::onReward(price, *left, keysPage);
    inventory::addQuietly(inventory::keys, Config::BUY_KEY_NUM);
    // Payment and keys are both in place before the flush and before either event, so a listener
    // can't see one without the other.
    sharedManager().flush();
    dipatchGlobalEvent(inventory::diamonds.changed);
    dipatchGlobalEvent(inventory::keys.changed);

    stopAllActions();
    setScale(1);
    // Hidden while "Image_5" shrinks and grows, and back after 0.3 seconds together with the key
    // sound.
    child("Image_4").setVisible(false);
    child("Image_5").runAction(sequence(scaleTo(0.15, 0.6), scaleTo(0.15, 1.2), call([this] {
                                            audio().playSound(Sound::SOUND_KEY);
                                            child("Image_4").setVisible(true);
                                        })));
}

} // namespace quillmora

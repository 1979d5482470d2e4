/*
 * Holds the two steps that the hero dialogs share: paying diamonds with a report to the analytics,
 * and moving a hero to its next row with sound and tips. levelUp takes no payment itself, so
 * callers settle the price first.
 */
#include "game/view/pet/HeroTrade.h"

#include "game/audio/Audio.h"
#include "game/const/Language.h"
#include "game/const/Sound.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SceneManager.h"
#include "game/manager/TipsManager.h"
#include "game/view/comm/DiamondPayment.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

constexpr int levelsPerSkill = 5;

// The delay runs on the current scene and not on a dialog, since BuyLevelDialog closes right after
// levelUp.
void showTipLater(std::string text, double seconds) {
    sceneManager().currentScene().performWithDelay([text = std::move(text)] { TipsManager::ShowText(text); },
                                                   seconds);
}

} // namespace

bool payDiamonds(int price, const std::string& item) {
    const std::optional<int> left = takeDiamondsOrOpenShop(price);
    if (!left) {
        TalkingData::onPageStart(item);
        return false;
    }
    TalkingData::onPurchase(item, 1, price, *left);
    return true;
}

const RoleRow& levelUp(const RoleRow& hero) {
    const RoleRow& next = roleData().at(hero.upgradeID);
    roleDataManager().upgrade(hero.type, hero.id, next.id);
    audio().playSound(Sound::SOUND_UI_HERO_LVUP);
    TipsManager::ShowText(Language::Level_Up);
    // The gain is the difference between the two rows: from attack 20 to 26 the tip ends in +6.
    showTipLater(fmt::format("{}+{}", Language::POWER, next.attack - hero.attack), 0.5);
    // Reaching level 10 adds the skill tip, as 10 % 5 is 0; level 11 does not.
    if (next.level % levelsPerSkill == 0)
        showTipLater(Language::Game_Skill + Language::Level_Up, 1);
    return next;
}

} // namespace quillmora

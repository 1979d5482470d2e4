/*
 * Shows an owned hero's level, cost and growth, and raises the level by three routes: runes, a
 * purchase in another dialog, or the rapid escalation event. The member hero points at the row on
 * display, and the drawing methods read from it, so a level change first moves the pointer and
 * then calls updataUI. Rune and rapid level-ups go through upgradeHeroLv, which announces them; a
 * bought level arrives as an announcement and is just displayed.
 */
#include "game/view/pet/DrowthDialog.h"

#include "game/audio/Audio.h"
#include "game/const/Config.h"
#include "game/const/Language.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Inventory.h"
#include "game/manager/RoleDataManager.h"
#include "game/util/Display.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/HeroCard.h"
#include "game/view/pet/HeroTrade.h"
#include "platform/action/Actions.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

#include <utility>

namespace quillmora {
namespace {

constexpr int rapidEscalationLevel = 10;
constexpr int levelsPerWeapon = 5;
/// Percent a second, after a level that was bought.
constexpr double climbSpeed = 0.05 / 0.03;

double getPer(const RoleRow& hero) {
    return 100.0 * hero.level / Config::MAX_PET_LEVEL;
}

} // namespace

// The hero is held by pointer because each level is a row of its own, and a level-up moves the
// pointer to the next one.
DrowthDialog::DrowthDialog(HeroParam param)
    : DialogBase("DrowthDialog.csb"), hero(&roleData().at(param.id)),
      funCloseCallBack(std::move(param.funCloseCallBack)) {}

void DrowthDialog::onEnter() {
    child<Text>("Text_max").setString(Language::Your_hero_rating);
    Color::setLableShadows(*this, {"Text_4", "Text_5", "Text_max", "Text_level_1", "Text_level_2",
                                   "Text_level_3", "Text_level_4", "Text_level_5"});
    onClick(child<Button>("Button_1").setTitleText(Language::Level_Up), [this] { upgradeHandler(); });
    const auto leave = [this] {
        audio().playSound(Sound::SOUND_UI_READY_BACK);
        if (funCloseCallBack)
            funCloseCallBack();
        close();
    };
    onClick(child<Button>("closeButton"), leave, plainClick);
    addEventListener(Event::UPDATA_RAPID_ESCALATION, [this] { updateRaoidEscalation(); });
    updataUI();
    greet(child<Role>("nodePetLoc/role"));
}

void DrowthDialog::updataUI() {
    showHeroCard(*this, *hero);
    showAttackAndSkill(*this, *hero);
    // A climb started by showBoughtLevel may still be running, and would go on overwriting the
    // percentage set here.
    child<LoadingBar>("Bar_1").setPercent(getPer(*hero)).stopAllActions();
    showCost();
    showGrowth();
}

void DrowthDialog::showCost() {
    child<Text>("Text_4").setString(hero->yellow);
    child<Text>("Text_5").setString(hero->blue);
    const bool canGrow = hero->level < Config::MAX_PET_LEVEL;
    for (const char* part :
         {"Text_4", "Text_5", "Button_1", "icon_lvup_1", "icon_lvup_2", "Image_11", "Image_12"})
        child(part).setVisible(canGrow);
    child("Text_max").setVisible(!canGrow);
}

// Marks which weapons the level has reached, one step of five levels per slot. The test uses the
// slot counted from zero, the widget names count from one: at level 7, slots 1 and 2 need levels 0
// and 5 and are reached, while slot 3 needs 10 and keeps its text.
void DrowthDialog::showGrowth() {
    int slot = 0;
    for (const std::string& weapon : gropPhotoData().at(hero->grop).grops) {
        const bool isReached = hero->level >= slot * levelsPerWeapon;
        ++slot;
        auto& frame = child<Sprite>(fmt::format("Sprite_level_{}", slot)).displayFrame(typeFrame(hero->type));
        auto& icon = child<Sprite>(fmt::format("Sprite_pet_{}", slot)).displayFrame(photoPicture(weapon));
        child(fmt::format("Text_level_{}", slot)).setVisible(!isReached);
        child(fmt::format("icon_{}", slot)).setVisible(isReached);
        if (isReached) {
            frame.setColor({});
            icon.setColor({});
        }
    }
}

void DrowthDialog::playLevelUpEffect() {
    // Between the card and the hero.
    child("nodeEffect")
        .addChild(display::createEffect(Prefix::PREOPE_LEVELUP_NAME, fmt::format("effect_0{}", hero->type)))
        .setScale(3);
}

// Without the runes for a level, the purchase dialog opens instead and nothing is deducted.
// Otherwise both prices are read from the row being left, so they must be taken before
// upgradeHeroLv moves the pointer.
void DrowthDialog::upgradeHandler() {
    if (!roleDataManager().isPetTrainState(hero->id)) {
        dialogManager().open(Dialog::buyLevel, {.id = hero->id});
        // The exchange lets the listener be added once; a second one would replay the effect and
        // the climb for the same purchase.
        if (!std::exchange(isHearingPurchases, true))
            addEventListener(Event::UPDATA_PETUI, [this](const PetChange& change) {
                // The dialog's own level-ups are announced too, and are already shown.
                if (change.id == hero->id)
                    showBoughtLevel(change);
            });
        return;
    }
    // The new level's flush stores the cost with it.
    inventory::addQuietly(inventory::yellowRunes, -hero->yellow);
    inventory::addQuietly(inventory::blueRunes, -hero->blue);
    dipatchGlobalEvent(Event::UPDATA_YELLOW);
    dipatchGlobalEvent(Event::UPDATA_BLUE);
    upgradeHeroLv();
}

// The pointer moves before the event goes out, and the event carries the old id. Going from row 7
// to row 8, the purchase listener compares 7 with hero->id, now 8, and ignores it. A level bought
// elsewhere arrives while hero is still row 7, so it matches.
void DrowthDialog::upgradeHeroLv() {
    const int oldId = hero->id;
    hero = &levelUp(*hero);
    updataUI();
    child<Role>("nodePetLoc/role").playWin();
    playLevelUpEffect();
    dipatchGlobalEvent(Event::UPDATA_PETUI, PetChange{oldId, *hero});
}

// Levels gained here cost no runes. From level 7 the loop runs three times if each row leads one
// level up; it ends only because upgradeID leads to higher levels.
void DrowthDialog::updateRaoidEscalation() {
    while (hero->level < rapidEscalationLevel)
        upgradeHeroLv();
}

void DrowthDialog::showBoughtLevel(const PetChange& change) {
    auto& bar = child<LoadingBar>("Bar_1");
    // Read before updataUI, which sets the bar straight to the new level; the climb then starts
    // from where the player last saw it.
    const double from = bar.getPercent();
    hero = &change.roleData;
    updataUI();
    playLevelUpEffect();
    const double to = getPer(*hero);
    // The duration follows from the distance: a rise of 5 percent at 0.05 / 0.03 percent a second
    // takes 3 seconds. The greeting waits for the end of the climb.
    bar.setPercent(from).runAction(sequence(
        countTo((to - from) / climbSpeed, from, to, [&bar](double percent) { bar.setPercent(percent); }),
        call([this] { greet(child<Role>("nodePetLoc/role")); })));
}

} // namespace quillmora

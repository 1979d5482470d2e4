/*
 * Prepares a battle: it shows the chosen level, lets the player drag one reel of heroes per type
 * and starts the fight. Touches are matched to a column by position; a drag moves that column in
 * fixed steps, and the release eases it onto a row, whose hero is then saved to the team. While a
 * column is held, a frame update keeps its skill pieces in step with the reel. Starting checks
 * stamina and the lock, plays the stamina flight and then changes the scene.
 */
#include "game/view/embattle/EmbattleDialog.h"

#include "game/audio/Audio.h"
#include "game/const/Language.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/data/TollgateData.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/Global.h"
#include "game/manager/SceneManager.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "game/util/Display.h"
#include "game/util/LabelStyle.h"
#include "game/util/Tween.h"
#include "game/view/comm/Banner.h"
#include "game/view/comm/GoalSlots.h"
#include "game/view/comm/HeroCard.h"
#include "game/view/comm/StaminaFlight.h"
#include "game/view/embattle/HeroColumn.h"
#include "platform/action/Actions.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"
#include "sdk/QorvSdkData.h"

#include <cmath>
#include <utility>

namespace quillmora {
namespace {

/// The monster's face is drawn smaller than the goods beside it.
constexpr double monsterScale = 0.8;

} // namespace

// The row is held by reference, so the level table must outlive the dialog. The highest open level
// is read once, so the lock state stays the same while the dialog is open.
EmbattleDialog::EmbattleDialog(const EmbattleParam& param)
    : DialogBase("EmbattleDialog.csb"), tollgate(tollgateData().at(param.Id)),
      curPoint(sharedManager().readData(Config::POINT)) {}

void EmbattleDialog::onEnter() {
    flights.emplace(sceneManager().currentScene());
    child<Text>("Text_title").setString(tollgate.pointName);
    child<Text>("Text_8").setString(Language::Select_Hero_Figth);
    child<Text>("Node_btn/Text_1").setString(tollgate.power);
    initChpterPageView();
    initPetPageView();

    // The button's own sound is off because `begin` and `starBattle` play a different one for a
    // locked level and for a start.
    onClick(child<Button>("Node_btn/Button_1").setTitleText(Language::START), [this] { begin(); },
            {.isSound = false});
    tween::RepeatScale(child("Node_btn"), 1.2, 1, 1.2);
    Color::setLableShadows(*this, {"Text_title", "Node_btn/Text_1", "Text_8", "Node_des/Text_des"});
    showBannerUntilClosed(*this, plainClick);
}

void EmbattleDialog::initChpterPageView() {
    // Below the team picker and its mask. Its one page is the level's, so a swipe only springs back.
    pageView = &addChild(std::make_unique<PageView>(Size{514, 250}), 0);
    pageView->setTouchEnabled(true).setPosition(getContentSize().center() + Vector2D{-256, 160});
    pageView->setName("pageView");
    Panel& page = pageView->addPage(Size{512, 250});
    page.setName("page");
    createItemPage(page.addChild(display::createUI("node_chapter_page.csb")).setName("chapter"));
    pageView->jumpToPage(pageIndex);
    // Cleared only after the page is built, because `createItemPage` reads it to recognise a level
    // that has just been opened.
    global().OPEN_LOCK_ID = 0;
}

void EmbattleDialog::createItemPage(Node& page) const {
    auto& picture = page.child<Sprite>("Sprite_bg");
    picture.displayFrame(fmt::format("{}res/{}_3{}", Prefix::PRES_SCENE_PICTURE, tollgate.sceneID, PNG));
    // With 7 as the highest open level, level 6 is tinted white, level 7 only when no unlock is
    // pending, and level 8 keeps the layout's colour and hides its goals.
    const bool isJustOpened = tollgate.id == curPoint && global().OPEN_LOCK_ID != 0;
    if (!isLocked() && !isJustOpened)
        picture.setColor({255, 255, 255});

    Node& goals = page.child("Node_golas").setVisible(!isLocked());
    const Goals levelGoals = goalsOf(tollgate);
    showGoalSlots(goals, levelGoals);
    if (!levelGoals.empty() && levelGoals.front().isMonster())
        goals.child("Sprite_1").setScale(monsterScale);
    goals.child<Text>("Text_4").setString(tollgate.moves);
    goals.child<Text>("Text_5").setString(Language::Gloas_Task);
    goals.child<Text>("Text_6").setString(Language::Moves);
    Color::setLableShadows(goals, {"Text_1", "Text_2", "Text_3", "Text_4", "Text_5", "Text_6"});
}

void EmbattleDialog::initPetPageView() {
    for (int type = 1; type <= Config::DATA_PETTYPE_COUNT; ++type) {
        const HeroColumn::Arrows arrows{.above = child(fmt::format("Node_page/page_last_{}", type)),
                                        .below = child(fmt::format("Node_page/page_next_{}", type))};
        // Slot 0 stays null, so a type indexes the array directly. Code that reads a column must
        // first rule out type 0.
        columns[type] = &child(fmt::format("window_{}", type)).add<HeroColumn>(type, arrows);
        columns[type]->setName("column");
    }
    // Comes last, because the touch handlers use the columns without a null check.
    setDragLayerItem();
}

void EmbattleDialog::setDragLayerItem() {
    // Claims every touch without keeping it from the buttons and the level's page.
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch.location); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch.location); },
                      .ended = [this](const Touch&) { onTouchEnded(); },
                      .cancelled = [this](const Touch&) { onTouchEnded(); },
                      .swallows = false});
}

int EmbattleDialog::getTouchType(Vector2D point) {
    constexpr double bandWidth = Config::DATA_EMBATTLE_PET_WIDTH;
    if (point.y <= 290 || point.y >= 610)
        return 0;
    for (int type = 1; type <= Config::DATA_PETTYPE_COUNT; ++type) {
        // Bands lie side by side from x = 160 plus the screen offset. All edges are exclusive, so
        // a point exactly between two bands, or at y = 290 or 610, hits none.
        const double left = 160 + offSetX() + bandWidth * (type - 1);
        if (point.x > left && point.x < left + bandWidth)
            return type;
    }
    return 0;
}

int EmbattleDialog::getBeganIdnex() const {
    for (int type = 1; type <= Config::DATA_PETTYPE_COUNT; ++type)
        if (touches[type].isBegan)
            return type;
    return 0;
}

bool EmbattleDialog::onTouchBegan(Vector2D point) {
    const int type = getTouchType(point);
    // One that is still coming to rest is left to finish.
    if (type == 0 || columns[type]->isSnapping())
        return true;
    // Forgets any earlier hold, so at most one column is held and `getBeganIdnex` has a single
    // answer.
    touches.fill({});
    touches[type] = {.oldY = point.y, .isBegan = true};
    HeroColumn& column = *columns[type];
    column.rattleLock();
    // Rounds to the nearest row: 2.4 gives 2 and 2.5 gives 3. A column without heroes gives null
    // here, so it shows no description and starts no update.
    if (const OwnedRole* hero = column.heroAt(static_cast<int>(std::floor(column.getScollIndex() + 0.5)))) {
        setRoleDes(*hero);
        currentItemLayer = &column;
        startEnterFrame();
    }
    return true;
}

void EmbattleDialog::onTouchMoved(Vector2D point) {
    constexpr double dragStep = 6;
    const int type = getBeganIdnex();
    if (type == 0 || columns[type]->count() == 0)
        return;
    // Stores the new height as it measures, so each gap counts from the previous move and not from
    // the start of the touch.
    const double gap = point.y - std::exchange(touches[type].oldY, point.y);
    if (gap == 0)
        return;
    // Set before the frame check, so the release knows the latest direction even when the step
    // itself is dropped.
    dir = gap > 0 ? Direction::up : Direction::down;
    // A mouse may report a dozen moves in one frame, and a finger one.
    if (std::exchange(lastStepTime, scheduler().now()) == scheduler().now())
        return;
    // The step has a fixed size and takes just its sign from the finger: a gap of 20 moves the
    // reel by 6, a gap of -1 by -6. Nothing limits the reel here; the release brings it back into
    // range.
    columns[type]->moveBy(std::copysign(dragStep, gap));
}

void EmbattleDialog::onTouchEnded() {
    const int type = getBeganIdnex();
    if (type == 0 || columns[type]->count() == 0)
        return;
    touches[type].isBegan = false;
    // Without a recorded direction there is no row to ease to, so the reel stays where it is.
    if (dir == Direction::none)
        return;
    HeroColumn& column = *columns[type];
    const double index = column.getScollIndex();
    // Raising the reel lowers its index, so an upward drag rounds down. From 2.3, up leads to row
    // 2 and down to row 3. Even one small step away from a row is enough to reach its neighbour.
    const double row = dir == Direction::down ? std::ceil(index) : std::floor(index);
    // Keeps the target on a real hero: with 4 heroes, 0.4 dragged up becomes 1, and 4.2 dragged
    // down becomes 4.
    const int target = row <= 1 ? 1 : std::min(static_cast<int>(row), column.count());
    column.scollItemHandler(target, [this, &column, target] { saveRoleEmbattle(column, target); });
}

// Runs once the reel has come to rest. The drag state is reset even if the same hero stays; the
// description and the sound follow only a real change. The row is within the reel, because
// `onTouchEnded` limited it, so the hero can be dereferenced.
void EmbattleDialog::saveRoleEmbattle(HeroColumn& column, int row) {
    dir = Direction::none;
    stopEnterFrame();
    if (!column.saveRoleEmbattle(row))
        return;
    setRoleDes(*column.heroAt(row));
    audio().playSound(Sound::SOUND_UI_READY_CHOSE);
}

void EmbattleDialog::startEnterFrame() {
    if (std::exchange(isEnterFrameRunning, true))
        return;
    // Looks up the current column on each frame, so holding another column needs no second
    // registration.
    schedulerUpdate([this] {
        if (currentItemLayer)
            currentItemLayer->updateSkillIconAlpha();
    });
}

void EmbattleDialog::stopEnterFrame() {
    isEnterFrameRunning = false;
    // Must precede the column's fade, since another frame update would stop the fade's actions and
    // set the opacity directly.
    unschedulerUpdate();
    if (currentItemLayer)
        currentItemLayer->stopEnterFrame();
}

void EmbattleDialog::setRoleDes(const OwnedRole& hero) {
    Node& description = child("Node_des");
    description.child<Sprite>("Sprite_des").displayFrame(typePiece(hero.type));
    description.child<Text>("Text_des")
        .setString(fmt::format("{} - {}:{} - {}:{}", hero.name, Language::LV, hero.level, Language::POWER,
                               hero.attack));
    // A new hero may arrive while the last text is fading. The old actions are dropped and full
    // opacity is restored, then the text stays for 2 seconds and fades over 1.5.
    description.stopAllActions();
    description.setOpacity(255).setVisible(true).runAction(sequence(delay(2), fadeOut(1.5)));
}

void EmbattleDialog::begin() {
    // Stamina is tested before the lock, so the tip about a locked level appears only when the
    // stamina suffices.
    if (!hasStaminaFor(tollgate.power))
        return;
    if (isLocked()) {
        audio().playSound(Sound::SOUND_UI_MAP_CLICK);
        TipsManager::ShowText(Language::no_open_point);
    } else {
        starBattle();
    }
}

void EmbattleDialog::starBattle() {
    audio().playSound(Sound::SOUND_UI_READY_CLICK);
    Node& start = child("Node_btn");
    // Ends the endless pulse from `onEnter`, which may stop at any size, hence the reset to 1.
    start.stopAllActions();
    start.setScale(1);
    // The flight takes time. Until the scene changes, paging, a second start and the close button
    // are all switched off.
    pageView->setTouchEnabled(false);
    start.child<Button>("Button_1").setTouchEnabled(false);
    child<Button>("closeButton").setButtonEnabled(false);

    const DropFlight flight{.from = {50, stageHeight() - 60},
                            .to = {offSetX() + 290, 135},
                            .scale = 0.5,
                            .endScale = 0.4,
                            .moveTime = 0.8};
    flyStamina(*flights, start.child("Image_2"), flight, 0.15, [this] {
        performWithDelay(
            [this] {
                closeBannerAd();
                // A second level, tapped just before this dialog covered it, would lend the battle its
                // tutorial.
                global().selChapterId = tollgate.id;
                sceneManager().changeScene(Scene::Battle, {tollgate.id});
            },
            0.01);
    });
}

void EmbattleDialog::closeBannerAd() {
    close();
    QorvSdkData::hideBanner();
}

bool EmbattleDialog::isLocked() const {
    return tollgate.id > curPoint;
}

} // namespace quillmora

/*
 * Sets up the map of levels: the scroller with its islands, the menus, the music and the tutorial.
 * The current level is read first, because the pages, the menus and the state of the level buttons
 * depend on it. layOutMap imports the islands, numbers the buttons found in them and scrolls to
 * the current level; setting up that level's button also yields the finger that the tutorial shows
 * or hides.
 */
#include "game/view/scene/CityScene.h"

#include "game/audio/Audio.h"
#include "game/const/Language.h"
#include "game/const/Sound.h"
#include "game/event/EventHandle.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/SharedManager.h"
#include "game/manager/Stamina.h"
#include "game/manager/TipsManager.h"
#include "game/view/city/CityMenus.h"
#include "game/view/city/LevelButton.h"
#include "game/view/city/MapPages.h"
#include "game/view/city/MapScroller.h"
#include "game/view/dataCenter/CityClouds.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "sdk/QorvSdkData.h"

#include <utility>

namespace quillmora {
namespace {

constexpr int menusZOrder = 100;
constexpr int lowStamina = 3;

} // namespace

void CityScene::onEnter() {
    EventHandle& tutorial = EventHandle::make(*this, [this](bool isShown) { showFinger(isShown); });
    curPoint = sharedManager().readData(Config::POINT);
    scroll = addToUILayer(std::make_unique<MapScroller>());
    scroll->setName("DiyScroll");
    // The exchange returns the old flag, so the first entry just sets it and the clouds open from
    // the second one on.
    if (std::exchange(userAccountDataCenter().isNotFirstChangeScene, true))
        openClouds();

    const int chosen = global().selChapterId;
    addToUILayer(createMapPages(chosen != 0 ? chosen : curPoint), menusZOrder).setVisible(false);
    menus = addToUILayer(std::make_unique<CityMenus>(curPoint), menusZOrder).setName("menus");
    audio().keepMusic(Sound::MUSIC_MAP_BGM);
    warnOfLowStamina();
    tutorial.begin("city");
    layOutMap();
    // Not a tick later, or a touch could slip in ahead of the first mask; not before the map is
    // there for it to point at.
    tutorial.runEvent();
    QorvSdkData::showBanner();
}

void CityScene::openClouds() {
    Armature& clouds = addCityClouds(*this, "Animation2");
    clouds.setName("clouds");
    clouds.onMovementEvent([&clouds](MovementEvent event, const std::string&) {
        if (event == MovementEvent::complete)
            clouds.removeFromParent();
    });
}

// Stamina of 3 or less brings a tip, and the stamina store 1.2 seconds after it; with 4 nothing
// happens.
void CityScene::warnOfLowStamina() {
    if (stamina::held() > lowStamina)
        return;
    TipsManager::ShowText(Language::Game_Cattle_X, 26);
    performWithDelay([] { dialogManager().open(Dialog::power); }, 1.2);
}

void CityScene::layOutMap() {
    userAccountDataCenter().loadMapData();
    const auto& layouts = userAccountDataCenter().MapData;

    scroll->beginImport();
    double shiftSum = 0;
    // More segments than layouts are covered by starting over: with 4 layouts, segment 6 takes
    // index (6 - 1) % 4 = 1. The shift returned for one segment is where the next begins, and an
    // empty layout is skipped without changing it.
    for (const MapIslandPosRow& segment : mapIslandPosData())
        if (const auto& layout = layouts.at((segment.id - 1) % layouts.size()))
            shiftSum = scroll->dataAnalysis(*layout, shiftSum, segment.id);
    scroll->endImport();

    // The buttons carry no level of their own here: ids are given by position in the list, so its
    // order must be that of the levels.
    int levelId = Config::FIRST_POINT;
    for (const MapScroller::CollectedButton& collected : scroll->getAllButton())
        setUpButton(collected.btn, levelId++);
    scroll->setCurShowPoint(curPoint);
}

// A button without a level row is left as it is. The others are drawn as passed, current or future
// by comparison with curPoint.
void CityScene::setUpButton(Node& button, int levelId) {
    const TollgateRow* level = tollgateData().find(levelId);
    if (!level)
        return;
    button.setVisible(true);
    if (levelId < curPoint) {
        levelButton::showPassed(button, *level, levelId == global().lastPoint);
    } else if (levelId == curPoint) {
        // True just once per new level: with lastPoint 5 and curPoint 6 it yields true and stores
        // 6, so the next visit gets false. Level 5 was set up before this and still saw lastPoint
        // as 5, which is why the buttons must come in ascending order.
        const bool isJustReached = std::exchange(global().lastPoint, curPoint) != curPoint;
        fingerSprite = levelButton::showCurrent(button, *level, isJustReached);
    } else {
        levelButton::showFuture(button);
    }
}

// The first name is tried as a menu's layout, and the rest is then searched inside that menu.
// Otherwise the scroller answers, and the names are not used.
Node* CityScene::GetChildByScene(std::span<const std::string> names) {
    if (names.empty())
        return nullptr;
    if (const Node* menu = menus->getChildByName(names.front() + ".csb"))
        return menu->getChildByNameFo(names.subspan(1));
    return &scroll->getChildByNameOfAll();
}

// The tutorial may call this before layOutMap has set the finger, or when no current level button
// was drawn.
void CityScene::showFinger(bool isShown) {
    if (fingerSprite)
        fingerSprite->setVisible(isShown);
}

} // namespace quillmora

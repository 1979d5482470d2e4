/*
 * Carries a player through the game one act at a time until the asked level is won. `passLevel`
 * lets a moment pass, calls `act`, then checks for logged errors and lack of progress. `act` reads
 * the screen anew each time and hands over to the code for the dialog or scene it finds, so a tap
 * that needs a follow-up gets it in a later act. Only `fight` plays a whole battle at once; it
 * reports to `itinerary`, which picks the next level, and restarts the count of acts.
 */
#include "playtest/campaign/Campaign.h"

#include "game/data/RewardTables.h"
#include "game/manager/Global.h"
#include "game/manager/Inventory.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SharedManager.h"
#include "game/manager/SignIn.h"
#include "game/manager/Stamina.h"
#include "game/view/city/MapScroller.h"
#include "platform/scene/Director.h"
#include "platform/ui/Control.h"
#include "playtest/battle/CarefulPlayer.h"
#include "playtest/campaign/HeroPlan.h"
#include "playtest/campaign/Pupil.h"

namespace quillmora {
namespace {

/// Between two acts: long enough for a dialog to pop in and for the tutorial to speak up.
constexpr double glanceSeconds = 0.7;
constexpr int mostActsBetweenBattles = 1000;
constexpr int mostBattlesForALevel = 150;
constexpr Timestamp secondsPerDay = 24 * 3600;
/// The part of the map that no menu covers and no perspective shrinks.
constexpr double lowestReach = 220;
constexpr double highestReach = 700;
/// Short enough that no button passes through that part in one drag and its fling.
constexpr double dragLength = 80;

bool isOnTop(std::string_view path) {
    return dialogManager().getDialogByName(path) == dialogManager().topDialog();
}

bool isStarRewardDue() {
    const StarRecord& stars = sharedManager().readData(Config::Star);
    const StarRow* next = starData().find(stars.starID + 1);
    return next && stars.count >= next->starNum;
}

bool plansTo(HeroPlan::Deal deal) {
    const auto plan = planForHeroes();
    return plan && plan->deal == deal;
}

/// In the order of the colours.
std::string describeTeam() {
    std::string team;
    for (const int colour : allColours) {
        const OwnedRole* hero = roleDataManager().getEmbattled(colour);
        team += (team.empty() ? "" : ", ") + (hero ? fmt::format("{} {}", hero->name, hero->level) : "-");
    }
    return team;
}

} // namespace

// The map reseeds the game's generator from the clock, so the seed also moves the start by as many
// seconds, within the first hour of the usual day.
Campaign::Campaign(std::uint32_t seed)
    : GameHarness({.seed = seed, .startTime = HarnessOptions{}.startTime + seed % 3600}),
      startTime(wallClock()) {}

// The level counts as won once `Config::POINT` has moved past it. Battles on other levels are the
// replays: after battles on 7, 4 and 7 on the way through level 7, the line shows 2 attempts and 1
// replay. The day is 1 at the start and 2 after 86400 seconds.
std::string Campaign::passLevel(int levelId) {
    battles.clear();
    while (sharedManager().readData(Config::POINT) <= levelId) {
        run(glanceSeconds);
        act();
        if (const auto errors = takeErrors(); !errors.empty())
            throw Error("on the way to level {}: {}", levelId, errors.front());
        // `fight` sets the count to 0 inside `act`, so it is 1 right after a battle. At 0.7
        // seconds an act, the limit leaves at least 700 seconds of play without one.
        if (++actsSinceBattle > mostActsBetweenBattles)
            throw Error("the player is stuck in {} {}", sceneManager().currentSceneName(),
                        dialogManager().curDialogName());
        if (battles.size() > mostBattlesForALevel)
            throw Error("level {} is not won after {} battles, with {}", levelId, battles.size(),
                        describeTeam());
    }
    const auto attempts = std::ranges::count(battles, levelId);
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}", levelId, attempts, std::ssize(battles) - attempts,
                       sharedManager().readData(levelId).star, 1 + (wallClock() - startTime) / secondsPerDay,
                       describeTeam());
}

void Campaign::act() {
    if (director().isChangingScene() || followTutorial(*this))
        return;
    // A dialog lies over the scene, so it is answered first. A scene that is not named here gets
    // no touch, and the act is a mere wait.
    if (dialogManager().topDialog())
        actInDialog();
    else if (isOn(Scene::City))
        actOnMap();
    else if (isOn(Scene::Battle))
        fight();
    else if (isOn(Scene::CollectedWin))
        tap(scene().gLayer.getChildren().front()->child("Node_7/Button_1"));
    else if (isOn(Scene::CollectedFailure))
        tap(scene().uiLayer.child("ReturnButton/Button_1"));
    else if (isOn(Scene::Key))
        actInChestRoom();
    else if (isOn(Scene::Pet))
        actAmongHeroes();
}

void Campaign::actInDialog() {
    using Deal = HeroPlan::Deal;
    const auto plan = planForHeroes();
    // Matched by name, so that a level is not taken for a hero other than the planned one.
    const bool isAtPlannedHero =
        plan && isOnTop(Dialog::drowth.path) && textAt("bg/Text_Name") == plan->hero.name;
    // An entry that is not wanted is passed over like one for another dialog, and the open dialog
    // then gets its `closeButton`.
    struct Answer {
        std::string_view dialog;
        const char* button;
        bool isWanted = true;
    };
    const Answer answers[] = {
        {Dialog::Embattle.path, "Node_btn/Button_1",
         stamina::held() >= tollgateData().at(itinerary.nextLevel()).power},
        {Dialog::tollgate.path, "Button_1"},
        {Dialog::tollgatestar.path, "Button_1"},
        {Dialog::sign.path, "Button_1", signIn::isDue()},
        {Dialog::star.path, "Button_ok", isStarRewardDue()},
        {Dialog::showPet.path, "bg/Button_1"},
        {Dialog::itemInfo.path, "imgBg/closeButton"},
        {Dialog::drowth.path, "Button_1", isAtPlannedHero},
        {Dialog::buyLevel.path, "Button_1", plansTo(Deal::levelForDiamonds)},
        {Dialog::buyPet.path, "btnBuy", plansTo(Deal::buyHero)},
    };
    const auto* answer =
        std::ranges::find_if(answers, [](const Answer& a) { return isOnTop(a.dialog) && a.isWanted; });
    tapIfShown(dialog().child(answer == std::end(answers) ? "closeButton" : answer->button));
}

void Campaign::actOnMap() {
    const Node& rewards = scene().uiLayer.child("menus/node_menu1_base.csb");
    const Node& heroesButton = scene().uiLayer.child("menus/node_rigth_base.csb/Button_1");
    const int levelId = itinerary.nextLevel();
    // One act does the first thing that applies: gifts, then heroes, then stamina, and the level
    // last.
    if (signIn::isDue()) {
        tap(rewards.child("Button_1"));
    } else if (isStarRewardDue()) {
        tap(rewards.child("Button_4"));
    } else if (heroesButton.isShowing() && planForHeroes()) {
        tap(heroesButton);
    } else if (stamina::held() < tollgateData().at(levelId).power) {
        // Skips until the stamina is full, not just enough for the level. If 20 were missing and
        // `POWER_CD_TIME` were 5, that would be 20 * 5 * 60 = 6000 seconds.
        skipTime((stamina::limit() - stamina::held()) * Config::POWER_CD_TIME * 60);
        run(1);
    } else {
        chooseOnMap(levelId);
    }
}

void Campaign::chooseOnMap(int levelId) {
    const auto& buttons = scene().uiLayer.child<MapScroller>("DiyScroll").getAllButton();
    const auto isInReach = [](const MapScroller::CollectedButton& button) {
        const double y = button.btn.worldPosition().y;
        return button.btn.isShowing() && y > lowestReach && y < highestReach;
    };
    // The buttons are taken to stand in level order from `FIRST_POINT` on, so the distance from it
    // is the index.
    const auto wanted = buttons.begin() + (levelId - Config::FIRST_POINT);
    if (isInReach(*wanted)) {
        tap(wanted->btn.child("Button_1"));
        return;
    }
    // One short drag is made, and a later act looks again. A button that comes after the first one
    // in reach lies ahead, and the finger moves by -80, otherwise by +80. With none in reach the
    // search gives the end, so the drag is +80.
    const bool liesAhead = wanted > std::ranges::find_if(buttons, isInReach);
    const Vector2D middle = stageSize().at({0.5, 0.4});
    drag(middle, middle + Vector2D{0, liesAhead ? -dragLength : dragLength});
}

void Campaign::actInChestRoom() {
    const Node& back = scene().pLayer.child("ReturnButton/Button_1");
    if (back.isShowing()) {
        // A hero or a large prize may still be on its way out of the last chest.
        run(2);
        // Asked again because the two seconds may have brought up a dialog or a tutorial step,
        // which then goes first.
        if (!dialogManager().topDialog() && !followTutorial(*this))
            tap(back);
        return;
    }
    for (const char* pageName : {"layer1", "layer2"}) {
        const Node& page = scene().gLayer.child(pageName);
        for (const Node* chest : page.getChildren()) {
            const auto* lid = dynamic_cast<const Control*>(chest->findChild("Button_1"));
            // Takes the first lid that accepts touches on the page standing at x 0, one for each
            // act.
            if (page.getPosition().x == 0 && lid && lid->isTouchEnabled()) {
                tap(*lid);
                return;
            }
        }
    }
}

void Campaign::actAmongHeroes() {
    const auto plan = planForHeroes();
    if (!plan) {
        tap(scene().pLayer.child("ReturnButton/Button_1"));
        return;
    }
    const GropPhotoRow& slot = gropPhotoData().at(plan->hero.grop);
    const Node& button =
        scene().gLayer.child(fmt::format("pageView/page_{}/item_{}/Node_1/Button_1", slot.type, slot.pos));
    // While the button is off the stage, the tab of its page is tapped instead, and the button is
    // left for a later act.
    const bool isInSight = Rect{{}, stageSize()}.contains(button.worldBounds().center());
    tap(isInSight ? button : scene().uiLayer.child(fmt::format("menu/tab_{}", slot.type)));
}

void Campaign::fight() {
    const int levelId = dynamic_cast<BattleScene&>(scene()).parts().tollgate.id;
    CarefulPlayer player(*this);
    player.interruption = [this] { return followTutorial(*this); };
    BattleResult result = player.playToEnd();
    itinerary.noteBattle(levelId, result.isWon(), result.loot[Config::YELLOW_ID1]);
    battles.push_back(levelId);
    actsSinceBattle = 0;
}

void Campaign::tapIfShown(const Node& button) {
    if (button.isShowing())
        tap(button);
}

} // namespace quillmora

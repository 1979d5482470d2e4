/*
 * Builds a level's battle from its row: backdrop, heroes, monsters, board and panels, which are
 * then bundled into one Battlefield for the objects that run the turns. The constructor creates
 * and places the parts, onEnter preloads and starts the music, and the end of the intro opens the
 * board to play and starts the tutorial events. Other code can find nodes by path through
 * GetChildByScene and ask isReady whether a touch would count.
 */
#include "game/view/scene/BattleScene.h"

#include "game/audio/Audio.h"
#include "game/const/Csbs.h"
#include "game/const/Event.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/data/LevelMap.h"
#include "game/event/EventHandle.h"
#include "game/extern/NodeEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SceneManager.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/GameBackground.h"
#include "game/view/battle/flow/Preload.h"
#include "game/view/battle/panel/BattleIntro.h"
#include "game/view/battle/panel/GoalsPanel.h"
#include "game/view/battle/panel/MovesPanel.h"
#include "game/view/battle/panel/SkillInfoLayer.h"
#include "game/view/battle/panel/StarBar.h"
#include "game/view/battle/panel/ToolBarLayer.h"
#include "game/view/comm/Role.h"
#include "platform/host/HostBridge.h"
#include "platform/ui/Layout.h"
#include "sdk/DPayCenter.h"
#include "sdk/QorvSdkData.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

// In the interface layer. The pause button must stay above the shade of the heroes' cards.
constexpr int panelZOrder = 1;
// Above the panels, so that the intro covers them.
constexpr int introZOrder = 2;
/// In the role layer, plus the hero's colour.
constexpr int heroZOrder = 1001;

/// The part of a hero that takes a tap, from its feet.
constexpr Rect heroBody{{-60, 0}, {120, 140}};

// Calls the host only when both the payment platform and the device match; elsewhere it does
// nothing.
void isBDGamePauses() {
    if (dPayCenter().platform == "baidu" && device().platform == "android")
        hostBridge().call({"isBDGamePause"});
}

} // namespace

// Members are built in the order in which the class declares them, and the initialisers depend on
// it. createBackdrop reads tollgate; createRole takes places from ui and adds cards to
// petSkillInfo; gatherParts needs the finished parts; and the three controllers at the end take
// field. Moving a declaration can therefore make an initialiser use something not yet built. A row
// or a map in the parameter takes precedence over the tables.
BattleScene::BattleScene(const BattleParam& param)
    : tollgate(param.tollgate ? *param.tollgate : tollgateData().at(param.levelId)), ui(createBackdrop()),
      leftTopBtn(uiLayer.add<GoalsPanel>(goalsOf(tollgate))),
      rigthTopBtn(uiLayer.add<MovesPanel>(tollgate.moves)), clsToolBar(uiLayer.add<ToolBarLayer>(tollgate)),
      starbar(bgLayer.add<StarBar>(*this, tollgate.score)), petSkillInfo(uiLayer.add<SkillInfoLayer>()),
      pets(createRole()), monsters(tollgate.monsterID, *this, ui),
      elementLayer(createBoard(param.map ? *param.map : levelMap(tollgate.mapID))),
      goalsControl(*this, tollgate, leftTopBtn, rigthTopBtn, starbar), field(gatherParts()),
      battleControl(field), turnChain(field), victory(field) {
    leftTopBtn.stageLeftTop({phoneMargin(), 0}).setLocalZOrder(panelZOrder);
    rigthTopBtn.stageRightTop({-phoneMargin(), 0}).setLocalZOrder(panelZOrder);
    starbar.stageTop({48, 3});
    clsToolBar.stageBottom();

    addEventListener(BattleEvent::HideSkillInfoLayer, [this] { onPauseButton(); });
    addEventListener(Event::zhadan,
                     [this](const ToolHintData& turn) { clsToolBar.checkHintEvent(turn, elementLayer); });
    addToUILayer(
        std::make_unique<BattleIntro>(goalsControl.getGoals(), leftTopBtn, eLayer, [this] { onIntroEnd(); }),
        introZOrder);
}

// The first name picks the part by its layout file and the rest is searched inside that part. A
// name that matches none of the four panels leads to the backdrop, and is dropped from the path
// all the same. An empty path gives null.
Node* BattleScene::GetChildByScene(std::span<const std::string> names) {
    if (names.empty())
        return nullptr;
    const std::string file = names.front() + CSB;
    const Node& root = Csbs::NODE_GOALS_CSB == file         ? leftTopBtn
                       : Csbs::NODE_MOVES_CSB == file       ? rigthTopBtn
                       : Csbs::NODE_BATTLE_TOOL_CSB == file ? clsToolBar
                       : Csbs::NODE_BATTLE_STAR_CSB == file ? starbar
                                                            : ui;
    return root.getChildByNameFo(names.subspan(1));
}

// One open condition is enough to block play: the intro, a busy board, the heroes' cards or a
// dialog on top.
bool BattleScene::isReady() const {
    return isIntroOver && elementLayer.isReady() && !petSkillInfo.isInfoVisible() &&
           !dialogManager().topDialog();
}

void BattleScene::onEnter() {
    preloadBattle(field);
    audio().keepMusic(Sound::MUSIC_BATTLE_BGM);
    TalkingData::onTaskBegin(taskName());
    QorvSdkData::hideBanner();
}

void BattleScene::onExit() {
    sceneManager().renmoveCache();
}

Node& BattleScene::createBackdrop() {
    roleLayer.add<Sprite>(fmt::format("{}res/{}{}", Prefix::PRES_SCENE_PICTURE, tollgate.barID, PNG))
        .setAnchorPoint({0, 0.5})
        .setPosition({offSetX(), 625 + Config::BATTLE_SCENE_OFFSET_HEIGHT});
    return addToBgLayer(loadLayout(Prefix::PRES_SCENE_PICTURE + tollgate.sceneID + CSB))
        .stageBottom({0, Config::BATTLE_SCENE_OFFSET_HEIGHT});
}

// Places a hero for each colour that has one in the line-up. A colour without one is skipped and
// gets no role, card or touch area.
Team BattleScene::createRole() {
    Team team;
    for (const int colour : allColours) {
        const OwnedRole* row = roleDataManager().getEmbattled(colour);
        if (!row)
            continue;
        // The marker lies in the backdrop and the role goes into another layer, so the place is
        // taken in world coordinates.
        const Vector2D place = ui.child(fmt::format("role_{}", colour)).worldPosition();
        // The colour added to the base keeps the drawing order fixed: colour 3 gets 1004 and lies
        // above colour 2 at 1003.
        team[colour] = &addToRoleLayer(std::make_unique<Role>(*row), heroZOrder + colour);
        team[colour]->setPosition(place);
        petSkillInfo.addHero(*row);

        // The touch area is a node of its own. For a hero at x 200 it is placed at 200 - 60 = 140
        // and is 120 wide, which puts the hero in its middle. A tap on any hero opens the shared
        // card layer.
        Node& body = roleLayer.add<Node>(heroBody.size).setPosition(place + heroBody.origin);
        setTouchEnded(body, [this] { petSkillInfo.setInfoVisible(true); });
    }
    return team;
}

ElementLayer& BattleScene::createBoard(const LevelMap& map) {
    gLayer.add<GameBackground>(map);
    // The hooks use the member elementLayer, which is bound only when this method has returned, so
    // they must not run while the board is being built. They serve later touches: with a tool
    // selected, a touched cell goes to the tool bar.
    auto& board = gLayer.add<ElementLayer>(
        ElementLayerData(map, tollgate.generate, tollgate.widgetDrop),
        ToolHook{.isSelected = [this] { return clsToolBar.itemIdx() > 0; },
                 .useItem = [this](ElementData& cell) { clsToolBar.useItem(cell, elementLayer, *this); },
                 .cancelItem = [this] { clsToolBar.cancelItem(); }});
    // Asked through a function, so the board gets the type that the monsters report at that moment
    // and not a copy from the start.
    board.setDefTypeFun([this] { return monsters.defType(); });
    return board;
}

Battlefield BattleScene::gatherParts() {
    return {.scene = *this,
            .tollgate = tollgate,
            .elementLayer = elementLayer,
            .pets = pets,
            .monsters = monsters,
            .goals = goalsControl,
            .movesUi = rigthTopBtn,
            .starbar = starbar,
            .petSkillInfo = petSkillInfo,
            .clsToolBar = clsToolBar};
}

// Until this runs, isReady is false. The tutorial gets the level's distance from the first one, so
// the third level after FIRST_POINT passes 3.
void BattleScene::onIntroEnd() {
    isIntroOver = true;
    EventHandle::start(*this, "battle", global().selChapterId - Config::FIRST_POINT);
}

// Runs on HideSkillInfoLayer: the cards go away, then the pause advertisement is set up and the
// host is told.
void BattleScene::onPauseButton() {
    petSkillInfo.setInfoVisible(false);
    QorvSdkData::initAdView(AdPlace::pause);
    isBDGamePauses();
}

} // namespace quillmora

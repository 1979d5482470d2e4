#include "game/view/scene/CollectedWinScene.h"

#include "game/audio/Audio.h"
#include "game/const/Action.h"
#include "game/const/Csbs.h"
#include "game/const/Language.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/data/GoodsData.h"
#include "game/data/TollgateData.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/Global.h"
#include "game/manager/Inventory.h"
#include "game/manager/SceneManager.h"
#include "game/manager/SharedManager.h"
#include "game/util/Display.h"
#include "game/util/LabelStyle.h"
#include "game/util/Tween.h"
#include "game/view/comm/CounterFlight.h"
#include "game/view/comm/Counters.h"
#include "game/view/comm/PowerBar.h"
#include "game/view/comm/ShareButton.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "game/view/scene/TeamLineup.h"
#include "game/view/serverInterface/ServerInterface.h"
#include "platform/action/Actions.h"
#include "platform/animation/Armature.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "sdk/QorvSdkData.h"

namespace quillmora {
namespace {

constexpr double starSpacing = 130;

/// Loot that flies from its slot on the panel to a counter at the top.
struct CountedLoot {
    int goodsId;
    const Total& total;
    const char* slot;
    TextKey sound;
    /// The moment at which that is heard.
    Callback CounterArrival::*moment;
};

constexpr std::array countedLoot{
    CountedLoot{Config::DIANMOND_ID1, inventory::diamonds, "goods_1", Sound::SOUND_DIOMOND,
                &CounterArrival::onLanded},
    CountedLoot{Config::YELLOW_ID1, inventory::yellowRunes, "goods_3", Sound::SOUND_RUNE1,
                &CounterArrival::onCounted},
    CountedLoot{Config::BULE_ID1, inventory::blueRunes, "goods_4", Sound::SOUND_RUNE2,
                &CounterArrival::onCounted},
};

DropFlight flightFrom(Vector2D start) {
    return {.from = start, .scale = 0.3, .riseHeight = prizeRise, .riseTime = 1};
}

void announceKeys() {
    audio().playSound(Sound::SOUND_KEY);
    dipatchGlobalEvent(inventory::keys.changed);
}

bool holdsKeys() {
    return inventory::held(inventory::keys) > 0;
}

} // namespace

CollectedWinScene::CollectedWinScene(WinParam result)
    : param(std::move(result)),
      keyBonus(global().OPEN_LOCK_ID != 0 ? tollgateData().at(param.levelId).key : 0),
      layout(addToGameLayer(display::createUI(Csbs::NODE_COLLECTEDWIN_CSB))), panel(layout.child("Node_7")) {
    audio().stopMusic();
    // Made first, so that they show the old totals until the loot has flown to them.
    addToUILayer(createRuneCounters());
    addToUILayer(createDiamondCounter());
    saveLoot();
}

void CollectedWinScene::saveLoot() const {
    Loot unsaved = param.getGoods;
    for (const auto& [goodsId, count] : param.savedGoods)
        unsaved[goodsId] -= count;
    inventory::addLootQuietly(unsaved);
    sharedManager().flush();
}

void CollectedWinScene::onEnter() {
    layout.setPositionX(offSetX());
    layout.child<Text>("title/levelName").setString(tollgateData().at(param.levelId).pointName);
    layout.child("rays").runAction(repeatForever(rotateBy(40, 360)));
    uiLayer.add<PowerBar>();
    showTeam();
    showButtons();
    showLoot();
    playTimeline(layout, Csbs::NODE_COLLECTEDWIN_CSB);
    QorvSdkData::showBanner();
    performWithDelay([this] { celebrate(); }, 1);
}

void CollectedWinScene::showTeam() {
    if (lineUpTeam(layout.child("team"), Action::PLAY_WIN))
        return;
    tween::RepeatMove(layout.child("companion").setVisible(true), 0.5, {0, 24});
}

void CollectedWinScene::showButtons() {
    auto& next = panel.child<Button>("Button_1").setTitleText(Language::Continue);
    next.setButtonEnabled(false);
    wireShareButton(panel.child<Button>("Button_Share"), next, panel.child("Image_1").getPosition().x);
}

void CollectedWinScene::showLoot() {
    const int keys = found(Config::KEY_ID);
    panel.child<Text>("Text_5").setString(Language::Gloas_Goods);
    panel.child<Text>("Text_1").setString(found(Config::DIANMOND_ID1));
    panel.child<Text>("Text_2").setString(keys > 0 ? keys + keyBonus : 0);
    panel.child<Text>("Text_3").setString(found(Config::YELLOW_ID1));
    panel.child<Text>("Text_4").setString(found(Config::BULE_ID1));
    Color::setLableShadows(panel, {"Text_1", "Text_2", "Text_3", "Text_4", "Text_5"});
}

void CollectedWinScene::celebrate() {
    audio().playSound(Sound::SOUND_NEW_WIN);
    userAccountDataCenter().saveAllUserDataToServer();
    serverinterface().MsgDoneById(ServerInterface::WARMADDFRIEND);

    std::vector steps{delay(0.5)};
    for (int number = 1; number <= param.starNum; ++number)
        steps.push_back(sequence(delay(0.2 * number), call([this, number] { addStar(number); })));
    steps.push_back(sequence(delay(0.3), call([this] { handOut(); })));
    runAction(sequence(std::move(steps)));
}

void CollectedWinScene::addStar(int number) {
    const bool isCrown = param.starNum == 3 && number == 2;
    layout.child("nodeStar")
        .addChild(
            display::createEffect(Prefix::PREOPE_COMPLETE_NAME, "effect_complete_02", {.remove = false}))
        .setPosition({starSpacing * (number - (param.starNum + 1) / 2.0), isCrown ? 20.0 : 0.0});
    audio().playSound(Sound::lookup(fmt::format("SOUND_STAR{}", number)));
}

void CollectedWinScene::handOut() {
    audio().playSound(Sound::SOUND_LASTSTAR);
    for (const CountedLoot& loot : countedLoot) {
        const Reward goods{loot.goodsId, found(loot.goodsId)};
        if (goods.count == 0)
            continue;
        CounterArrival arrival;
        arrival.*loot.moment = [&loot] { audio().playSound(loot.sound); };
        flyToCounter(*this, goods, loot.total, flightFrom(panel.child(loot.slot).worldPosition()), arrival);
    }
    flyKeys();

    auto& next = panel.child<Button>("Button_1");
    next.setTitleText(holdsKeys() ? Language::Rward_Key_Scene : Language::Continue).setButtonEnabled(true);
    onClick(next, [this] { goOn(); });
    QorvSdkData::advertiseBetweenGames();
}

void CollectedWinScene::flyKeys() {
    const int keys = found(Config::KEY_ID);
    if (keys + keyBonus == 0)
        return;
    DropFlight flight = flightFrom(stageSize().at({0.5, 0.5}));
    flight.to = panel.child("goods_2").worldPosition();
    flight.count = keys > 0 ? keys : keyBonus;
    const Callback onArrival = keys > 0 ? Callback(announceKeys) : [this] { countKeyBonus(); };
    FlyToModel(*this).flyDropModel(goodsData().at(Config::KEY_ID).frame(), flight, onArrival);
}

void CollectedWinScene::countKeyBonus() {
    throb(panel.child("goods_2"), [this] {
        panel.child<Text>("Text_2").setString(keyBonus);
        announceKeys();
    });
}

void CollectedWinScene::goOn() {
    if (holdsKeys())
        sceneManager().changeScene(Scene::Key);
    else
        userAccountDataCenter().openCityScene(*this);
    QorvSdkData::hideBanner();
}

int CollectedWinScene::found(int goodsId) const {
    const auto entry = param.getGoods.find(goodsId);
    return entry == param.getGoods.end() ? 0 : entry->second;
}

} // namespace quillmora

/*
 * Saves the loot of a won battle first and then stages its arrival. The constructor adds the
 * unsaved part to the inventory without announcing it, so the counters can catch up when the
 * flights land. onEnter fills the panel and, a second later, celebrate lines up the stars and ends
 * with handOut, which sends the loot flying and gives the continue button its handler. That
 * handler, goOn, picks the next scene by the keys held at the moment of the tap.
 */
#include "game/view/scene/CollectedWinScene.h"

#include "game/audio/Audio.h"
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
#include "game/view/comm/CounterFlight.h"
#include "game/view/comm/Counters.h"
#include "game/view/comm/PowerBar.h"
#include "game/view/comm/ShareButton.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "game/view/serverInterface/ServerInterface.h"
#include "platform/action/Actions.h"
#include "platform/animation/Armature.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "sdk/QorvSdkData.h"

namespace quillmora {
namespace {

// Distance between the centres of neighbouring stars; addStar spreads the row evenly about its
// middle.
constexpr double starSpacing = 130;

/// Loot that flies from its slot on the panel to a counter at the top.
struct CountedLoot {
    int goodsId;
    const Total& total;
    const char* slot;
    TextKey sound;
    /// The moment at which that is heard.
    Callback CounterArrival::*moment;
    /// Where the counter's icon stands, which ends the flight: this far in from a point of the
    /// window's edge, given as shares of its size.
    Vector2D edge;
    Vector2D gap;

    // On a window of 700 by 1300 the diamonds end at (700 - 100, 1300 - 45) = (600, 1255) and the
    // yellow runes at (350 - 25, 1300 - 25) = (325, 1275). It is worked out at the call, since the
    // table itself is a compile-time constant and cannot know the window.
    Vector2D end() const { return stageSize().at(edge) - gap; }
};

// Keys have no entry because their flight ends on the panel instead of at the top; flyLoot handles
// them in a branch of its own.
constexpr std::array countedLoot{
    CountedLoot{Config::DIANMOND_ID1,
                inventory::diamonds,
                "goods_1",
                Sound::SOUND_DIOMOND,
                &CounterArrival::onLanded,
                {1, 1},
                {100, 45}},
    CountedLoot{Config::YELLOW_ID1,
                inventory::yellowRunes,
                "goods_3",
                Sound::SOUND_RUNE1,
                &CounterArrival::onCounted,
                {0.5, 1},
                {25, 25}},
    CountedLoot{Config::BULE_ID1,
                inventory::blueRunes,
                "goods_4",
                Sound::SOUND_RUNE2,
                &CounterArrival::onCounted,
                {0.5, 1},
                {25, 55}},
};

// Null means that the goods have no counter at the top. Otherwise the pointer leads into the
// constant table and stays valid, so callbacks may keep it.
const CountedLoot* countedLootOf(int goodsId) {
    const auto found = std::ranges::find(countedLoot, goodsId, &CountedLoot::goodsId);
    return found == countedLoot.end() ? nullptr : &*found;
}

DropFlight flightFrom(Vector2D start) {
    return {.from = start, .scale = 0.3, .riseHeight = prizeRise, .riseTime = 1};
}

// The total was changed earlier without notice; this is the point at which listeners learn of it.
void announceKeys() {
    audio().playSound(Sound::SOUND_KEY);
    dipatchGlobalEvent(inventory::keys.changed);
}

bool holdsKeys() {
    return inventory::held(inventory::keys) > 0;
}

} // namespace

// Initialisation follows the order of declaration in the class: param is filled before keyBonus
// reads the level from it, and layout before panel is looked up in it. By then result has been
// moved from, so the later members must read param.
CollectedWinScene::CollectedWinScene(WinParam result)
    : param(std::move(result)),
      keyBonus(global().OPEN_LOCK_ID != 0 ? tollgateData().at(param.levelId).key : 0),
      layout(addToGameLayer(display::createUI(Csbs::NODE_COLLECTEDWIN_CSB))), panel(layout.child("Node_7")) {
    audio().stopMusic();
    // Made first, so that they show the old totals until the loot has flown to them.
    Node& runes = addToUILayer(createRuneCounters());
    Node& diamonds = addToUILayer(createDiamondCounter());
    // Both lookups are dereferenced unchecked, so the entries for yellow runes and diamonds must
    // stay in countedLoot. The yellow runes' point places the whole rune counter.
    hangCounter(runes, "Image_1", countedLootOf(Config::YELLOW_ID1)->end());
    hangDiamondCounter(diamonds, countedLootOf(Config::DIANMOND_ID1)->end());
    saveLoot();
}

void CollectedWinScene::saveLoot() const {
    Loot unsaved = param.getGoods;
    // With 5 diamonds and 1 key won and 3 diamonds already saved, 2 diamonds and 1 key remain to
    // be added. Goods in savedGoods have to be in getGoods too, or the subscript would insert them
    // at 0 and they would go negative.
    for (const auto& [goodsId, count] : param.savedGoods)
        unsaved[goodsId] -= count;
    inventory::addLootQuietly(unsaved);
    sharedManager().flush();
}

void CollectedWinScene::onEnter() {
    layout.setPositionX(offSetX());
    uiLayer.add<PowerBar>();
    showButtons();
    showLoot();
    playTimeline(layout, Csbs::NODE_COLLECTEDWIN_CSB);
    QorvSdkData::showBanner();
    performWithDelay([this] { celebrate(); }, 1);
}

void CollectedWinScene::showButtons() {
    // It has no handler, and so does nothing, until the loot has been handed out.
    auto& next = panel.child<Button>("Button_1").setTitleText(Language::Continue);
    wireShareButton(panel.child<Button>("Button_Share"), next, panel.child("Image_1").getPosition().x);
}

void CollectedWinScene::showLoot() {
    panel.child<Text>("Text_5").setString(Language::Gloas_Goods);
    // A counter of goods that the battle did not bring keeps the layout's text.
    const std::map<int, const char*> counters{{Config::DIANMOND_ID1, "Text_1"},
                                              {Config::KEY_ID, "Text_2"},
                                              {Config::YELLOW_ID1, "Text_3"},
                                              {Config::BULE_ID1, "Text_4"}};
    // Found keys and the bonus share one number: 2 found and a bonus of 3 show 5. If the loot has
    // no entry for keys, the loop passes the bonus over and countKeyBonus writes it after its
    // flight.
    for (const auto& [goodsId, count] : param.getGoods)
        if (const auto counter = counters.find(goodsId); counter != counters.end())
            panel.child<Text>(counter->second)
                .setString(goodsId == Config::KEY_ID ? count + keyBonus : count);
    Color::setLableShadows(panel, {"Text_1", "Text_2", "Text_3", "Text_4", "Text_5"});
}

void CollectedWinScene::celebrate() {
    audio().playSound(Sound::SOUND_NEW_WIN);
    userAccountDataCenter().saveAllUserDataToServer();
    serverinterface().MsgDoneById(ServerInterface::WARMADDFRIEND);

    // The waits add up because the steps run one after another. For three stars these come 0.7,
    // 1.1 and 1.7 seconds after this point and the loot follows at 2.0; without stars the loot
    // follows at 0.8.
    std::vector steps{delay(0.5)};
    for (int number = 1; number <= param.starNum; ++number)
        steps.push_back(sequence(delay(0.2 * number), call([this, number] { addStar(number); })));
    steps.push_back(sequence(delay(0.3), call([this] { handOut(); })));
    runAction(sequence(std::move(steps)));
}

void CollectedWinScene::addStar(int number) {
    // Only a full row of three has a raised middle star.
    const bool isCrown = param.starNum == 3 && number == 2;
    // Subtracting the middle of the row centres it: three stars stand at -130, 0 and 130, two at
    // -65 and 65, and a single one at 0.
    layout.child("nodeStar")
        .addChild(
            display::createEffect(Prefix::PREOPE_COMPLETE_NAME, "effect_complete_02", {.remove = false}))
        .setPosition({starSpacing * (number - (param.starNum + 1) / 2.0), isCrown ? 20.0 : 0.0});
    audio().playSound(Sound::lookup(fmt::format("SOUND_STAR{}", number)));
}

void CollectedWinScene::handOut() {
    audio().playSound(Sound::SOUND_LASTSTAR);
    for (const auto& [goodsId, count] : param.getGoods)
        flyLoot({goodsId, count});
    // When keys were found, showLoot has already put the bonus into their number, so the bonus
    // gets a flight of its own only if there were none.
    if (found(Config::KEY_ID) == 0 && keyBonus > 0)
        flyKeys(keyBonus, [this] { countKeyBonus(); });

    auto& next = panel.child<Button>("Button_1");
    // This asks the inventory and not the loot of the run, so keys left over from earlier also
    // lead to the chests.
    next.setTitleText(holdsKeys() ? Language::Rward_Key_Scene : Language::Continue);
    onClick(next, [this] { goOn(); });
    QorvSdkData::advertiseBetweenGames();
}

void CollectedWinScene::flyLoot(Reward goods) {
    if (const CountedLoot* loot = countedLootOf(goods.id)) {
        CounterArrival arrival;
        // The member pointer selects which of the arrival's callbacks carries the sound: diamonds
        // are heard on landing, runes once they are counted.
        arrival.*loot->moment = [loot] { audio().playSound(loot->sound); };
        flyToCounter(flights, goods, loot->total, flightFrom(panel.child(loot->slot).worldPosition()),
                     arrival);
    } else if (goods.id == Config::KEY_ID) {
        flyKeys(goods.count, announceKeys);
    } else {
        // Nothing counts these, so they rise and come back where they start, at the window's origin.
        DropFlight flight = flightFrom({});
        flight.count = goods.count;
        flights.flyDropModel(goodsData().at(goods.id).frame(), flight);
    }
}

// Keys start from the middle of the window and end at their slot on the panel, whether they were
// found or are the bonus.
void CollectedWinScene::flyKeys(int count, Callback onArrival) {
    DropFlight flight = flightFrom(stageSize().at({0.5, 0.5}));
    flight.to = panel.child("goods_2").worldPosition();
    flight.count = count;
    flights.flyDropModel(goodsData().at(Config::KEY_ID).frame(), flight, std::move(onArrival));
}

void CollectedWinScene::countKeyBonus() {
    throb(panel.child("goods_2"), [this] {
        // Writing the bonus alone is right because handOut takes this path only when no keys were
        // found.
        panel.child<Text>("Text_2").setString(keyBonus);
        announceKeys();
    });
}

void CollectedWinScene::goOn() {
    // Asked afresh at the tap, so the choice follows the keys held now and not the title set in
    // handOut.
    if (holdsKeys())
        sceneManager().changeScene(Scene::Key);
    else
        userAccountDataCenter().openCityScene(*this);
    QorvSdkData::hideBanner();
}

// Goods missing from the loot count as 0, and the lookup adds no entry for them.
int CollectedWinScene::found(int goodsId) const {
    const auto entry = param.getGoods.find(goodsId);
    return entry == param.getGoods.end() ? 0 : entry->second;
}

} // namespace quillmora

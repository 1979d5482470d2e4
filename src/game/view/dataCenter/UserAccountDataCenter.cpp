/*
 * Builds snapshots of the save and keeps the notes that one screen leaves for another. A snapshot
 * is read from the shared save on each call, not cached. The flags `isNewBattle` and `isOpenShop`
 * work once: a screen sets one, and the matching method clears it as it acts on it. The way to the
 * world map runs through the clouds' animation, whose end triggers the scene change.
 */
#include "game/view/dataCenter/UserAccountDataCenter.h"

#include "game/const/Language.h"
#include "game/extern/NodeEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Inventory.h"
#include "game/manager/SceneManager.h"
#include "game/manager/SharedManager.h"
#include "game/view/dataCenter/CityClouds.h"
#include "game/view/serverInterface/ServerInterface.h"
#include "platform/animation/Armature.h"
#include "platform/core/Engine.h"
#include "platform/storage/Files.h"
#include "platform/ui/Layout.h"

#include <utility>

namespace quillmora {
namespace {

constexpr int allStars = 3;
constexpr int mapLayouts = 12;

// Goods without an entry give no value instead of 0, so the bag tells them apart from goods
// recorded with a count of 0.
std::optional<int> itemCount(int goodsId) {
    const ItemCounts& items = sharedManager().readData(Config::Storage);
    return items.contains(goodsId) ? std::optional(items.at(goodsId)) : std::nullopt;
}

BagData bagOf(SharedManager& save) {
    return {.relive = save.readData(Config::Relive),
            .key = save.readData(Config::KEY),
            .diamond = save.readData(Config::DIAMOND),
            .brush = itemCount(Config::TOOL_BRUSH),
            .bebbled = itemCount(Config::TOOL_MAGIC_BALL),
            .bomb = itemCount(Config::TOOL_BOMB),
            .medicine1 = itemCount(Config::POTION_SMALL),
            .medicine2 = itemCount(Config::POTION_MEDIUM),
            .medicine3 = itemCount(Config::POTION_LARGE),
            .rune = {save.readData(Config::YELLOW), save.readData(Config::BLUE)}};
}

} // namespace

AccountSnapshot UserAccountDataCenter::getAllUserDataTable() {
    SharedManager& save = sharedManager();
    return {.userid = save.readData(Config::name),
            .nickname = shownName(),
            .cur_power = save.readData(Config::POWER),
            .max_power = save.readData(Config::LIMITPOWER),
            .cur_stage = save.readData(Config::POINT),
            .no_star3 = getTollgateData(),
            .bag = bagOf(save)};
}

std::map<int, int> UserAccountDataCenter::getTollgateData() {
    std::map<int, int> unfinished;
    // The highest open level is included. If three levels are open with 3, 1 and 0 stars, the map
    // holds the last two.
    for (int id = Config::FIRST_POINT; id <= sharedManager().readData(Config::POINT); ++id)
        if (const int stars = sharedManager().readData(id).star; stars < allStars)
            unfinished[id] = stars;
    return unfinished;
}

std::string UserAccountDataCenter::shownName() {
    const std::string& nickname = sharedManager().readData(Config::playName);
    return nickname == noName ? Language::gm_NoNamePlay.text() : nickname;
}

void UserAccountDataCenter::saveAllUserDataToServer() {
    // The flag falls before the request goes out, so a repeated call sends nothing until the flag
    // is set again.
    if (std::exchange(isNewBattle, false))
        serverinterface().MsgDoneById(ServerInterface::SAVEACCOUINTINFO, {},
                                      [] { return getAllUserDataTable().data(); });
}

void UserAccountDataCenter::openShop() {
    if (std::exchange(isOpenShop, false))
        dialogManager().open(Dialog::shop, {.num = ShopTab::tools});
}

void UserAccountDataCenter::saveData(int goodsId, int count) {
    // Both ends are included, and the test rests on the order of the ids in `Config`.
    if (goodsId >= Config::TOOL_MAGIC_BALL && goodsId <= Config::POTION_LARGE)
        inventory::addItems(goodsId, count);
}

void UserAccountDataCenter::loadMapData() {
    while (MapData.size() < mapLayouts) {
        // The size doubles as the index of the next segment: 0 asks for newmap_1001 and 11 for
        // newmap_1012. A missing file still adds an entry, which keeps later segments at their
        // index and lets the loop end.
        const std::string file = fmt::format("map/newmap_10{:02}.csb", MapData.size() + 1);
        MapData.push_back(files().exists(file) ? loadLayout(file) : nullptr);
    }
}

void UserAccountDataCenter::openCityScene(Node& scene, Callback onCovered, CityTransition transition) {
    Armature& clouds = addCityClouds(scene, "Animation1");
    clouds.setName("anim");
    // The player has chosen to leave: nothing under the clouds may start something else.
    setTouchHandler(clouds, {});
    clouds.onMovementEvent(
        [this, onCovered = std::move(onCovered), transition](MovementEvent event, const std::string&) {
            if (event != MovementEvent::complete)
                return;
            // Runs before the change is requested, so the callback can still work on the scene
            // under the clouds. An empty callback is skipped.
            if (onCovered)
                onCovered();
            const bool fades = transition == CityTransition::fade;
            // Set ahead of the scene change, so that the world map finds it when it is built.
            if (fades)
                isNotFirstChangeScene = true;
            sceneManager().changeScene(Scene::City, {}, fades ? SceneManager::fade : 0);
        });
}

UserAccountDataCenter& userAccountDataCenter() {
    return service<UserAccountDataCenter>();
}

} // namespace quillmora

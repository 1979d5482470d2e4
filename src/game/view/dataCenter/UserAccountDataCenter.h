#pragma once

#include "game/view/dataCenter/AccountSnapshot.h"
#include "platform/scene/Node.h"

namespace quillmora {

/// The account snapshot, and what a few screens leave for each other.
class UserAccountDataCenter {
public:
    enum class CityTransition { cut, fade };

    /// The current level's button was pressed, so the next snapshot may go up.
    bool isNewBattle = false;
    /// The tool purchase dialog was opened from the shop.
    bool isOpenShop = false;
    /// The world map opens the clouds: it has been shown in this run, or the clouds have closed on a
    /// fade to it.
    bool isNotFirstChangeScene = false;
    /// How the confirmation box answers the settings dialog that was opened last.
    Callback settingSureClick = [] {};
    Callback settingCanelClick = [] {};
    /// The layouts of the world map's segments, to be cloned; null for one that has no file.
    std::vector<std::unique_ptr<Node>> MapData;

    /// A new snapshot of the save.
    static AccountSnapshot getAllUserDataTable();
    /// The stars of each open level that has fewer than three, by level id.
    static std::map<int, int> getTollgateData();
    /// The nickname, or what a player without one is called.
    static std::string shownName();
    /// Uploads a snapshot if `isNewBattle` is set, and clears that.
    void saveAllUserDataToServer();

    /// Goes back to the shop's tools if `isOpenShop` is set, and clears that.
    void openShop();
    /// Adds tools or potions bought in the shop; any other goods change nothing.
    static void saveData(int goodsId, int count);

    /// Fills `MapData`, once.
    void loadMapData();
    /// Closes the clouds over the scene, then changes to the world map.
    void openCityScene(Node& scene, Callback onCovered = {}, CityTransition transition = CityTransition::cut);
};

UserAccountDataCenter& userAccountDataCenter();

} // namespace quillmora

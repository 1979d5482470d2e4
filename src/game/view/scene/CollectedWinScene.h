#pragma once

#include "game/const/Scene.h"
#include "game/data/GoodsData.h"
#include "game/view/base/BaseScene.h"
#include "game/view/comm/FlyToModel.h"

namespace quillmora {

/// After a won battle: shows the run's stars and its loot, and leads on to the chests or the map. What
/// of the loot the battle has not saved yet is saved as soon as the scene is made, so that quitting
/// cannot lose it.
class CollectedWinScene final : public BaseScene {
public:
    explicit CollectedWinScene(WinParam result);

private:
    void saveLoot() const;
    void onEnter() override;
    void showButtons();
    void showLoot();
    void celebrate();
    void addStar(int number);
    void handOut();
    void flyLoot(Reward goods);
    void flyKeys(int count, Callback onArrival);
    void countKeyBonus();
    void goOn();
    int found(int goodsId) const;

    WinParam param;
    /// The keys for clearing the level for the first time, which the battle has saved; else 0.
    int keyBonus;
    Node& layout;
    /// Holds the loot and the buttons.
    Node& panel;
    FlyToModel flights{*this};
};

} // namespace quillmora

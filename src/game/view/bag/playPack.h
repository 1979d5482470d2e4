#pragma once

#include "game/data/GoodsData.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

/// The bag: stones, keys, tools and potions, with a sliding card that explains each.
class playPack final : public DialogBase {
public:
    playPack() : DialogBase("bagDialog.csb") {}

    struct Entry {
        int goodsId = 0;
        int count = 0;
        std::string name;
        std::string image;
        std::string use;
    };

private:
    void onEnter() override;
    void showAllItem();
    void showItemDisCrible(const Entry& entry);
    void backSpeak();
    /// From the card's resting place to just outside the window.
    Vector2D slideDistance() const;
    void useShown();
    void drinkPotion(const GoodsRow& potion);

    /// What the card tells of.
    int shownGoodsId = 0;
    bool isCardAtRest = false;
};

} // namespace quillmora

#pragma once

#include "game/data/GoodsData.h"

namespace quillmora {

/// `price` diamonds buy `num` of the goods `id`.
struct ToolShopRow {
    int id = 0;
    int price = 0;
    int num = 0;
    std::string des;
    /// A frame's name without ".png".
    std::string icon;
    int type = 0;

    bool isInToolTab() const { return type == 2; }
};

/// A pack of one build channel.
struct ShopRow {
    int id = 0;
    /// The channel.
    std::string platform;
    int productId = 0;
    int type = 0;
    /// The diamonds of a diamond pack; the moves of the extra-moves pack.
    int num = 0;
    /// A diamond pack's place in the shop, from 1.
    int order = 0;
    std::string icon;
    std::string des;
    std::string title;
    std::vector<Reward> goods;

    bool isDiamondPack() const { return type == 1; }
};

const DataTable<ToolShopRow>& toolShopData();
const DataTable<ShopRow>& shopData();

} // namespace quillmora

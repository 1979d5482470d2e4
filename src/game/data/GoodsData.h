#pragma once

#include "game/data/DataTable.h"

#include <string>

namespace quillmora {

/// The `type` of goods. The types 1 to 5 are the colours.
namespace GoodsType {
inline constexpr int lastColour = 5;
inline constexpr int horizontalFence = 6;
inline constexpr int verticalFence = 7;
inline constexpr int collectible = 8;
inline constexpr int cover = 9;
inline constexpr int block = 10;
inline constexpr int randomPiece = 11;
inline constexpr int obstacle = 12;
/// Centres a blast, and takes its neighbours' hits even under a cover.
inline constexpr int explosive = 13;
/// A tool, potion or prize.
inline constexpr int item = 14;
} // namespace GoodsType

/// Anything that has an id: a piece, fence, cover, floor tile, tool or prize.
struct GoodsRow {
    int id = 0;
    /// The id again; obstacle goals count under it.
    int widgetID = 0;
    int type = 0;
    /// Its family; a piece that pays a reward counts under it.
    int sort = 0;
    /// The name that the player sees.
    std::string des;
    std::string picture;
    /// Empty when it has no lit state.
    std::string pictureLight;
    /// 1: hits remove it; 2: they do not.
    int eliminable = 1;
    /// Of a cover. 1: the piece under it may join a line; 2: it may not.
    int connect = 1;
    bool fall = false;
    /// What a hit turns it into; 0 when it goes.
    int conver = 0;
    /// What a line-blast piece becomes when a blast of its own direction reaches it.
    int bombConver = 0;
    /// The skill that it carries when a map places it; 0 for none.
    int skill = 0;
    std::string triggerEffect;
    /// A name in `Sound`, as are the other sounds.
    std::string sound;
    /// The armature of an animated goods, under each movement that it has; otherwise empty.
    std::string idle;
    std::string click;
    std::string fly;
    std::string attack;
    std::string click_sound;
    std::string fly_sound;
    /// What the bag says of its use.
    std::string Description;
    /// The stamina that a potion gives.
    int EffectAddition = 0;

    bool isColour() const { return type <= GoodsType::lastColour; }
    bool isEliminable() const { return eliminable == 1; }
    /// The names of the two pictures' frames; the lit one is the plain one when there is no other.
    std::string frame() const;
    std::string litFrame() const;
};

/// An amount of some goods.
struct Reward {
    int id = 0;
    int count = 0;

    bool operator==(const Reward&) const = default;
};

const DataTable<GoodsRow>& goodsData();

} // namespace quillmora

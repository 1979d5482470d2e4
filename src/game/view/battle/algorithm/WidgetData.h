#pragma once

#include "game/data/GoodsData.h"
#include "game/data/SkillData.h"

#include <optional>

namespace quillmora {

struct ElementData;

/// The goods that the board treats in a way of their own, by `widgetID`.
namespace WidgetKind {
inline constexpr int chimney = 28;
inline constexpr int spentChimney = 113;
inline constexpr int keg = 29;
inline constexpr int sludge = 35;
inline constexpr int pacMan = 36;
} // namespace WidgetKind

/// What a piece is, and how it came to be that.
struct PieceGoods : GoodsRow {
    enum class Origin {
        /// By a conversion, a drop or a hit. It does not count against the generator's limits.
        changed,
        /// By the map, or by the generator without a draw.
        placed,
        /// By a draw of the generator. The shuffle moves it even when it has no colour.
        generated
    };

    PieceGoods(const GoodsRow& row, Origin origin = Origin::changed) : GoodsRow(row), origin(origin) {}

    Origin origin;
};

/// One piece of the board.
struct WidgetData {
    explicit WidgetData(PieceGoods goods) : eliminate(std::move(goods)) {}

    PieceGoods eliminate;
    /// Its cover. A covered piece never moves.
    std::optional<GoodsRow> pang;
    std::optional<SkillRow> skill;
    /// The cell that holds it, and that cell's place.
    ElementData* element = nullptr;
    int x = 0;
    int y = 0;

    /// What a line bomb was before the preview turned it.
    std::optional<PieceGoods> orginalSkillEliminate;
    SkillType orginalSkillType{};

    /// What its kind pays in this level; set just before `OnDeleteOne`.
    std::vector<Reward> rewards;
    /// Set in the end-of-level bonus only, where even an empty list scores.
    std::optional<std::vector<Reward>> gameoverRewards;
    /// A pac-man sits out the first turn that finds it.
    bool isNewPacman = true;

    bool isColour() const { return eliminate.isColour(); }
    bool canFall() const { return !pang && eliminate.fall; }
    bool hasSkill(SkillType type) const { return skill && skill->type == type; }
    /// Under a cover that keeps it out of lines, and that its neighbours' hits reach.
    bool isSealed() const { return pang && pang->connect == Deconnect; }

    /// The two values of a cover's `connect`.
    static constexpr int Connect = 1;
    static constexpr int Deconnect = 2;
};

} // namespace quillmora

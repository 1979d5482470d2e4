#pragma once

#include "game/view/battle/algorithm/ElementLayerData.h"

namespace quillmora {

/// Works out what the skill pieces of a line will blast. The preview changes pieces for show, until
/// `clearAllConver` or the next preview puts them back.
class AlgorithmSkill {
public:
    /// A line fires its last skill piece from its end; a tool fires each from where it stands.
    enum class Source { line, tool };

    explicit AlgorithmSkill(const ElementLayerData& board) : board(board) {}

    const Cells& bombAlgorithm(const Cells& pathArr, Source source = Source::line);
    /// Leaves `bombPath` as it was previewed.
    void clearAllConver();

    /// The blast list, without repeats.
    Cells bombPath;

private:
    void bomb(const ElementData& cell);
    void rangeBomb(const ElementData& cell, int power);
    void lineBomb(const ElementData& cell, const SkillRow& skill, std::array<MapCell, 2> directions);
    /// Lists the cell if a blast can reach it. True when that sets off a skill piece in it.
    bool take(ElementData* cell);

    const ElementLayerData& board;
};

/// The cells whose squared distance from `center` is at most `power`, direction by direction.
Cells cellsInReach(const ElementData& center, int power, const ElementLayerData& board);

/// The uncovered colour pieces that a blast adds to a line.
Cells opBombList(const Cells& line, const Cells& blast);

} // namespace quillmora

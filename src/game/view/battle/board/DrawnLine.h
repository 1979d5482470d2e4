#pragma once

#include "game/view/battle/BattleEvent.h"
#include "game/view/battle/algorithm/AlgorithmSkill.h"
#include "game/view/battle/algorithm/AlgorithmTrigger.h"
#include "game/view/battle/algorithm/ConverSkill.h"
#include "game/view/battle/algorithm/ElementPath.h"

namespace quillmora {

class BoardViews;
class Node;

/// The line under the finger, with all that it would do and how the board shows that: lit pieces,
/// segments, blast marks and converted colours. It asks no rule whether a cell may join.
class DrawnLine {
public:
    /// A line that was released, as the removal takes it.
    struct Finished {
        Cells pathArr;
        Cells bombPath;
        TriggerList triggerList;
    };

    DrawnLine(const ElementLayerData& board, BoardViews& views);

    const ElementPath& cells() const { return path; }
    LineData preview() const { return {path.getPath(), opBombList(path.getPath(), skill.bombPath)}; }

    void extend(ElementData& cell);
    /// A convert piece that has just joined the line recolours the pieces around it.
    void conver();
    /// Steps back if the cell is the last but one.
    bool stepBackTo(const ElementData& cell);

    // Both leave the line empty.

    /// Conversions last, and every other piece is as it was before the line.
    Finished finish();
    /// Every piece is as it was before the line.
    void cancel();

private:
    void showPreview();
    void putOut();
    void refrshBombShow(const Cells& blast);
    void showConverted(const Cells& converted) const;

    const ElementLayerData& board;
    BoardViews& views;
    ElementPath path;
    AlgorithmTrigger trigger;
    AlgorithmSkill skill{board};
    ConverSkill converSkill{board};
    std::vector<std::pair<const ElementData*, Node*>> bombElementList;
};

} // namespace quillmora

#pragma once

#include "game/view/battle/board/Demolisher.h"
#include "platform/scene/Node.h"

namespace quillmora {

/// Times the removal of pieces. Removals may overlap; when the last of them has ended it sends
/// `OnRemovalOver`, never from inside the call that started one.
class EliminateWidget final : public Node {
public:
    EliminateWidget(const ElementLayerData& board, BoardViews& views) : demolisher(board, views) {}

    /// A line, cell by cell with its neighbour hits, and then its blast. Ends with `OnDeleteComplete`.
    void startEliminate(const Cells& pathArr, const Cells& bombPath, const TriggerList& triggerList);
    /// A blast, ring by ring around a powder keg in it, else the line's last cell, else its own first
    /// cell. Ends with `OnDeleteComplete`.
    void delSkillReady(const Cells& bombPath, const Cells& pathArr = {});
    /// The brush: a colour piece loses one cover stage, or goes and sets off `bombPath`; any other
    /// piece takes one hit.
    void brush(ElementData& cell, const Cells& bombPath);
    /// The same-colour tool: the pieces go one after another while `bombPath` blasts.
    void sweep(const Cells& cells, const Cells& bombPath);

    bool isBusy() const { return running > 0; }

private:
    enum class Ending { silent, announced };

    void deleteWidget(ElementData& cell, const std::vector<Hit>& hits);
    void blastRing(const Cells& ring, const Cells& bombPath);
    void run(std::vector<TimedAction> steps, Ending ending);

    Demolisher demolisher;
    int running = 0;
};

} // namespace quillmora

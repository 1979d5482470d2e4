#pragma once

#include "game/view/battle/board/Demolisher.h"
#include "platform/scene/Node.h"

namespace quillmora {

/// Times the removal of pieces. Removals may overlap: a blast that a tool sets off runs beside the
/// tool's own removal. A removal's `OnDeleteComplete` waits until none of them runs any more, so that
/// nothing falls while a piece is still to go.
class EliminateWidget final : public Node {
public:
    EliminateWidget(const ElementLayerData& board, BoardViews& views) : demolisher(board, views) {}

    /// Called when a tool's removal that sends no `OnDeleteComplete` is over, since it sets off no
    /// blast; never from inside the call that started it.
    Callback onToolRemoved;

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
    /// The completions of removals that ended while another still ran.
    int completions = 0;
};

} // namespace quillmora
